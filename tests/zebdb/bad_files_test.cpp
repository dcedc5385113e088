// Files and disks that are not as they should be.
#include <QFile>

#include "tests/support/child_process.h"
#include "tests/support/full_disk.h"
#include "tests/zebdb/notes_fixture.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/transaction.h"
#include "zebprog/core/file.h"

namespace {

class BadFiles : public NotesTest {
protected:
    QByteArray contents() const {
        QByteArray bytes;
        EXPECT_EQ(ZEBFile(dbFile()).load(bytes), RC_OK);
        return bytes;
    }
};

TEST_F(BadFiles, AForeignNewerOrDamagedFileIsReportedAndLeftAlone) {
    // Closed first, so that the bytes copied as the sound file come from a database that is not in
    // use.
    CloseItemDatabase();
    const QByteArray sound = contents();
    // Places in SQLite's header.
    constexpr int userVersion = 63;
    constexpr int applicationId = 68;
    // The b-tree of SQLite's first page starts right behind the 100-byte file header.
    constexpr int firstTable = 100;
    // Overwrites as many bytes as the text has, so the length stays the same: "ELSE" replaces
    // bytes 68 to 71, and "\x02" replaces byte 63, the lowest of the big-endian user version.
    const auto patched = [&](int at, const char* bytes) {
        return QByteArray(sound).replace(at, qstrlen(bytes), bytes);
    };
    const struct {
        QByteArray bytes;
        ResultCode result;
        const char* reason;
    } cases[] = {
        {QByteArray("Dear diary,\n").repeated(100), RC_WRONG_FORMAT, "not a database"},
        {patched(applicationId, "ELSE"), RC_WRONG_FORMAT, "not a database"},
        {patched(userVersion, "\x02"), RC_WRONG_FORMAT, "newer version"},
        {patched(firstTable, "garbled page"), RC_DAMAGED, "damaged"},
        {sound.left(sound.size() / 2), RC_DAMAGED, "damaged"},
    };
    for (const bool multiUser : {false, true}) {
        program.multiUser = multiUser;
        for (const auto& [bytes, result, reason] : cases) {
            ASSERT_EQ(ZEBFile(dbFile()).save(bytes), RC_OK);
            messages.expectMessage(reason);
            EXPECT_EQ(OpenItemDatabase(&module), result) << reason;
            // Proves that the refused open wrote nothing to the file.
            EXPECT_TRUE(contents() == bytes) << reason;
        }
    }
}

TEST_F(BadFiles, ADamagedRecordIsReportedAndTheOthersAreStillFound) {
    addNote("a");
    // Fetched before the damage is done, so this object keeps good values in memory while the
    // stored bytes are broken.
    const auto held = FetchItem(addNote("b"));
    addNote("c");
    for (const char* damage : {"substr(packed, 1, length(packed) - 2)", "x'ffffffffffffff'", "x''"}) {
        ItemDb()->file().thread().sql.run(
            std::string("UPDATE records SET packed = ") + damage + " WHERE num = ?", held->recNum);
        // Three reads meet the damaged record below: the fetch, the walk and the load.
        for (int reports = 0; reports < 3; ++reports) messages.expectMessage("is damaged");
        EXPECT_FALSE(FetchItem(held->recNum));
        EXPECT_EQ(allTexts(), "ac");
        EXPECT_EQ(held->load(held->recNum), RC_DAMAGED);
        // A load that fails leaves the values of the object as they were.
        EXPECT_EQ(textOf(held), "b");
    }
    // The record is still damaged when the index is built. Saving the good copy in `held` then
    // replaces the broken bytes, and the index walk finds "B" between "a" and "c".
    messages.expectMessage("is damaged");
    const int byText = AddIndex("text", noteType, {textField});
    change(held, "B");
    EXPECT_EQ(allTexts(byText), "aBc");
}

TEST_F(BadFiles, AReadOnlyFolderOrFileIsReported) {
    addNote("kept");
    CloseItemDatabase();
    constexpr auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    constexpr auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    constexpr auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    for (const bool isFolder : {true, false}) {
        // In the first round the folder cannot be written but the file can; in the second it is
        // the other way round. Adding `readable` again changes nothing.
        QFile::setPermissions(folder.path(), readable | enterable | (isFolder ? readable : writable));
        QFile::setPermissions(dbFile(), readable | (isFolder ? writable : readable));
        // The lock file stays writable in both rounds, so that it cannot be the cause of the
        // refusal.
        QFile::setPermissions(dbFile() + ".lock", readable | writable);
        for (const bool multiUser : {false, true}) {
            program.multiUser = multiUser;
            ChildProcess user([&](const Line&) {
                constexpr uid_t nobody = 65534;
                // Root is not held back by permission bits, so a child started as root takes
                // another user id. It does this in its own process, which leaves the test's rights
                // alone.
                ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
                messages.expectMessage("read-only");
                EXPECT_EQ(OpenItemDatabase(&module), RC_OPEN_FAILED);
                EXPECT_TRUE(messages.isSatisfied());
            });
            EXPECT_TRUE(user.succeeds()) << isFolder << multiUser;
        }
    }
    // After the last round the folder is writable again, and just the file still needs its
    // permission back.
    QFile::setPermissions(dbFile(), readable | writable);
    open();
    EXPECT_EQ(allTexts(), "kept");
}

TEST_F(BadFiles, AFullDiskRefusesTheSaveAndKeepsWhatWasStored) {
    const int byText = AddIndex("text", noteType, {textField});
    const RecNum number = addNote("kept");
    const ZEBString large(2'000'000, 'x');
    for (const bool multiUser : {false, true}) {
        program.multiUser = multiUser;
        // The mode counts when the database is opened, so each round opens it anew.
        reopen();
        const auto changed = FetchItem(number);
        changed->setField(textField, large);
        const auto added = newNote(large);
        {
            // The disk is full while `full` lives; the inner scope ends that before the checks
            // that follow.
            const auto full = FillDisk(1'000'000);
            for (const auto* note : {&changed, &added}) {
                messages.expectMessage("disk is full");
                EXPECT_EQ((*note)->save(), RC_WRITE_FAILED);
            }
        }
        // The failed save gave the new record no number, and the changed one is not stale: it can
        // be saved again at once, which also restores "kept" for the next round.
        EXPECT_EQ(added->recNum, 0U);
        EXPECT_EQ(allTexts(byText), "kept");
        change(changed, "kept");
    }
}

TEST_F(BadFiles, NothingOfATransactionIsKeptWhenTheDiskFillsInItsMiddle) {
    // With little cache the pages reach the disk before the commit, and SQLite gives the transaction up.
    ItemDb()->file().thread().sql.run("PRAGMA cache_size = 10");
    const auto early = newNote("early");
    {
        ZEBTransaction transaction(*ItemDb());
        ASSERT_EQ(early->save(), RC_OK);
        // One message stands for three failures: the large save, the later small one and the
        // commit.
        messages.expectMessage("disk is full");
        {
            const auto full = FillDisk(1'000'000);
            EXPECT_EQ(newNote(ZEBString(2'000'000, 'x'))->save(), RC_WRITE_FAILED);
        }
        // There is room again by now, but the transaction is already lost, so even a small save in
        // it must fail.
        EXPECT_EQ(newNote("late")->save(), RC_WRITE_FAILED);
        EXPECT_EQ(transaction.commit(), RC_WRITE_FAILED);
    }
    EXPECT_EQ(allTexts(), "");
    // The record counts as unsaved again, although its save had returned RC_OK within the lost
    // transaction.
    EXPECT_EQ(early->save(), RC_OK);
    EXPECT_EQ(allTexts(), "early");
}

}  // namespace
