/*
 * Damages the database file on purpose and checks what the program makes of it. The first fixture
 * spoils random pages of the starter data and compares the outcome of reading and saving with that
 * of the sound file: a difference must have been reported, unless single bytes were changed. The
 * second spoils one chosen index and expects it to be rebuilt, either by the walk that reads it or
 * at the next start. In both, the file is replaced only while the database is closed.
 */
#include <QDir>
#include <QRegularExpression>

#include <random>

#include "tests/faults/linked_notes.h"
#include "tests/support/starter_fixture.h"
#include "zebdb/storage/db_file.h"
#include "zebprog/core/file.h"

namespace {

constexpr qsizetype pageSize = 4096;

QByteArray Contents(const ZEBString& fileName) {
    QByteArray bytes;
    EXPECT_EQ(ZEBFile(fileName).load(bytes), RC_OK);
    return bytes;
}

class DamagedStarterData : public StarterTest {
protected:
    /// Every record's text by way of the type index, each quick list, and the outcome of some saves.
    static QStringList useEverything() {
        QStringList seen;
        ZEBItemSearch byType(itemTypeIndexNum);
        for (const auto& rec : ZEBItemDef::find(anyType)->records(&byType)) seen << rec->titleString(true);
        // Indexes are numbered from 1. One whose quick list cannot be loaded adds nothing here.
        for (int indexNum = 1; indexNum <= ItemDb()->indexes().numIndexes(); ++indexNum) {
            QByteArray text;
            if (LoadQuickListGivenIndexNum(indexNum, text) == RC_OK) seen << ZEBString::fromUtf8(text);
        }
        // A type that cannot be found, or a save that is refused, leaves its name out, so the
        // comparison with the sound result shows it.
        for (const char* name : {"Individual", "Event Details"}) {
            const RecType type = typeNamed(name);
            const auto rec = type ? NewItem(type) : nullptr;
            if (rec && rec->addLink(dataFolderNum) == RC_OK && rec->save() == RC_OK) seen << name;
        }
        return seen;
    }
};

TEST_F(DamagedStarterData, NeverCrashesAndNoLostPageGoesUnreported) {
    CloseItemDatabase();
    std::map<ZEBString, QByteArray> files;
    // Copied while the database is closed and before useEverything() adds its records, so every
    // round starts from the same state as the run that fills `sound`.
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        files[file.filePath()] = Contents(file.filePath());
    const ZEBString dbFile = folder.filePath(itemDbFileName);
    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
    const QStringList sound = useEverything();

    // The fixed seed makes a failing round repeatable. The 45 rounds give each of the three kinds
    // of damage 15 turns.
    std::mt19937 random(3);
    int reported = 0;
    for (int round = 0; round < 45; ++round) {
        CloseItemDatabase();
        // SQLite could otherwise apply the log left by the previous round to the restored file.
        QFile::remove(dbFile + "-wal");
        for (const auto& [name, bytes] : files) ASSERT_EQ(ZEBFile(name).save(bytes), RC_OK);
        enum Damage { zeroedPage, garbledPage, garbledBytes, kinds };
        const int damage = round % kinds;
        QByteArray bytes = files[dbFile];
        const qsizetype page = random() % (bytes.size() / pageSize);
        for (qsizetype at = 0; at < pageSize; ++at) {
            // Two kinds overwrite the whole page; garbledBytes changes about one byte in 100, some
            // 41 of 4096.
            if (damage != garbledBytes || random() % 100 == 0)
                bytes[page * pageSize + at] = static_cast<char>(damage == zeroedPage ? 0 : random());
        }
        ASSERT_EQ(ZEBFile(dbFile).save(bytes), RC_OK);

        const HeardMessages heard;
        const bool isAsBefore = OpenItemDatabase(&module) == RC_OK && useEverything() == sound;
        const bool isReported = heard.join(' ').contains(QRegularExpression("damaged|not a database"));
        // A changed letter of a text is still a text.
        EXPECT_TRUE(isAsBefore || isReported || damage == garbledBytes)
            << "page " << page << ": " << qPrintable(heard.join('\n'));
        reported += isReported;
    }
    // Without this, the test would also pass if no damage were ever noticed.
    EXPECT_GT(reported, 0);
}

class DamagedIndex : public LinkedNotes {
protected:
    void SetUp() override {
        LinkedNotes::SetUp();
        for (const char* text : {"b", "c", "a"}) addRecord(noteType, {text});
    }

    /// Overwrites the first page of the entries of index number `indexNum`, and starts again.
    void damage(int indexNum) {
        // GLOB takes '_' literally, where LIKE would let it match any character. For id 7 the
        // pattern "index_7_*" does not match a table of index 70.
        const std::string table = "index_" + std::to_string(ItemDb()->indexes().at(indexNum)->id) + "_*";
        const std::int64_t page = ItemDb()->file().thread().sql.number(
            "SELECT rootpage FROM sqlite_schema WHERE name GLOB ?", CollatedBytes{table});
        CloseItemDatabase();
        const ZEBString dbFile = folder.filePath(itemDbFileName);
        // SQLite counts pages from 1, so page 5 starts at byte 4 * 4096 = 16384. The replacement
        // has the same length, which leaves the other pages in place.
        ASSERT_EQ(ZEBFile(dbFile).save(
                      Contents(dbFile).replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, 'x'))),
                  RC_OK);
        ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
    }
};

// The walks in expectConsistent() meet the damage and must still yield every entry. The record
// added afterwards shows that the index takes new ones, and the next turn checks it too.
TEST_F(DamagedIndex, IsRebuiltByTheWalkThatMeetsIt) {
    for (const int indexNum : {byText, itemTypeIndexNum}) {
        damage(indexNum);
        expectConsistent();
        addRecord(noteType, {"new"});
    }
}

// The save must fail as a whole instead of storing a record that the index lacks. Reopening
// repairs the index, after which saving works again.
TEST_F(DamagedIndex, RefusesASaveAndIsRebuiltAtTheNextStart) {
    damage(byText);
    messages.expectMessage("The index 'text' is damaged");
    EXPECT_EQ(NewItem(noteType)->save(), RC_DAMAGED);
    reopen();
    addRecord(noteType, {"new"});
    expectConsistent();
}

}  // namespace
