/*
 * Checks that index definitions, which are records themselves, act on the database as they are
 * saved, changed, deleted and undeleted. Entries live in SQL tables, and a .dbi file beside them
 * decides whether they are kept or rebuilt on opening, so the tests damage either side, call
 * reopen() and compare walks, files and messages. Definitions that save() would refuse are stored
 * through ZEBItem::save(), which goes past the override. The last two tests look at the bytes of
 * the keys and at their order.
 */
#include <QDir>

#include <algorithm>

#include "tests/zebitems/model/index/people_fixture.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/transaction.h"
#include "zebitems/model/index/index_key.h"
#include "zebprog/core/text.h"

namespace {

class IndexDefinitions : public PeopleTest {
protected:
    // Hidden files are listed too, so a leftover whose name starts with a dot would show. The
    // names come sorted, which the expected lists rely on.
    QStringList indexFiles() const {
        return QDir(folder.path()).entryList({"*.dbi"}, QDir::Files | QDir::Hidden);
    }
    static Connection& sql() { return ItemDb()->file().thread().sql; }
    // The digest is written as unsigned, which keeps a minus sign out of the table name.
    static std::string entryTable(int indexNum) {
        const IndexTagPtr tag = ItemDb()->indexes().at(indexNum);
        return "index_" + std::to_string(tag->id) + "_" +
               std::to_string(static_cast<std::uint64_t>(tag->digest));
    }
};

TEST_F(IndexDefinitions, TakeEffectAsTheyAreSavedChangedAndDeleted) {
    const RecNum young = addPerson("Zeta", "", 5);
    const RecNum old = addPerson("alpha", "", 80);
    const RecNum twin = addPerson("ALPHA", "", -1);
    const int number = AddIndex("Order", personType, {lastField});
    EXPECT_EQ(number, 2);
    // The key ignores case, so alpha and ALPHA are equal and the earlier record comes first.
    EXPECT_THAT(Walked(number, personType), ElementsAre(old, twin, young));
    // Its index is chosen once, while the keys are last names, and is not chosen again after the
    // index changes and then disappears. Both later walks must still find the two alphas, first by
    // age and then in record order.
    ZEBItemSearch chosenEarlier(0, personType);
    chosenEarlier.addAndFieldMatch(personType, lastField, SearchOp::Equal, "alpha");
    chosenEarlier.setBestIndex();

    const auto index = FindIndexItemGivenName("ORDER", personType);
    index->name = "ByAge";
    // Key fields count from 1, so this is the only one.
    index->keyFields.at(1)->fieldNum = ageField;
    ASSERT_EQ(index->save(), RC_OK);
    EXPECT_THAT(Walked(number, personType), ElementsAre(twin, young, old));
    EXPECT_THAT(Walked(chosenEarlier), ElementsAre(twin, old));
    EXPECT_THAT(indexFiles(), ElementsAre("ByAge.dbi", "item.dbi"));

    ASSERT_EQ(index->deleteRec(), RC_OK);
    EXPECT_EQ(FindIndexNumGivenRecNum(nullptr, index->recNum), 0);
    EXPECT_THAT(Walked(chosenEarlier), ElementsAre(old, twin));
    EXPECT_THAT(indexFiles(), ElementsAre("item.dbi"));
    // Saved while the index is deleted, so undeleting has to build the entries from the records;
    // bringing back the old ones would leave this person out.
    const RecNum later = addPerson("Later", "", 6);
    ASSERT_EQ(index->undeleteRec(), RC_OK);
    EXPECT_THAT(Walked(number, personType), ElementsAre(twin, young, later, old));

    EXPECT_EQ(FindIndexNumGivenRecNum(nullptr, 1), itemTypeIndexNum);
    EXPECT_FALSE(FindIndexItemGivenName("Order"));
    // Asking with another type than the index has fails the check but still gives the index.
    messages.expectCheck("IndexItem->recType == RecType");
    EXPECT_TRUE(FindIndexItemGivenName("byage", folderType));
}

TEST_F(IndexDefinitions, FollowAKeyFieldThatIsRetyped) {
    const int number = AddIndex("age", personType, {ageField});
    // Loaded before the field changes its type, so this object still carries a number when it is
    // saved further down.
    const auto openedBefore = FetchItem(addPerson("", "", 1));
    const auto def = FetchItem<AItemDefItem>(personType);
    def->fieldDefs.at(ageField)->type = FIELD_TYPE_STRING;
    ASSERT_EQ(def->save(), RC_OK);

    const RecNum b = addRecord(personType, {{}, {}, ZEBString("b")})->recNum;
    const RecNum a = addRecord(personType, {{}, {}, ZEBString("a")})->recNum;
    EXPECT_THAT(Walked(number, personType), ElementsAre(openedBefore->recNum, a, b));
    // As raw bytes this number is 7a 00 00 00, which would read as the text "z" and sort after b.
    // The record must stay in front.
    openedBefore->setField(ageField, ZEBInt('z'));
    ASSERT_EQ(openedBefore->save(), RC_OK);
    EXPECT_THAT(Walked(number, personType), ElementsAre(openedBefore->recNum, a, b));
}

TEST_F(IndexDefinitions, ABadNameIsRefusedAndTheOtherIndexesStillOpen) {
    AddIndex("taken", personType, {lastField});
    // The first five cannot serve as file names here, being empty, longer than eight characters or
    // made of path parts. The others clash with the file of an existing index, whatever their case
    // or the part after a dot.
    const std::pair<const char*, const char*> cases[] = {
        {"", "cannot be the name"},      {"ninechars", "cannot be the name"},
        {"../up", "cannot be the name"}, {"a\\b", "cannot be the name"},
        {"..", "cannot be the name"},    {"TAKEN", "belongs to"},
        {"taken.x", "belongs to"},       {"Item", "belongs to"},
    };
    for (const auto& [name, objection] : cases) {
        const auto index = NewIndex(name, personType, {lastField});
        messages.expectMessage(objection);
        EXPECT_EQ(index->save(), RC_REFUSED) << name;
        // As if something other than this program had stored it.
        ASSERT_EQ(index->ZEBItem::save(), RC_OK);
    }
    // Saved after the bad definitions, so reopening has to get past them to reach it.
    AddIndex("good", personType, {ageField});

    for (const auto& [name, objection] : cases) messages.expectMessage(objection);
    reopen();
    // These are item, taken and good.
    EXPECT_EQ(ItemDb()->indexes().numIndexes(), 3);
    EXPECT_THAT(indexFiles(), ElementsAre("good.dbi", "item.dbi", "taken.dbi"));

    // Opening new definitions tells only of those that the user has not heard of yet.
    EXPECT_EQ(OpenNewItemIndexes(), RC_OK);
    ASSERT_EQ(NewIndex("Good", personType, {lastField})->ZEBItem::save(), RC_OK);
    AddIndex("new", personType, {firstField});
    messages.expectMessage("belongs to");
    EXPECT_EQ(OpenNewItemIndexes(), RC_OK);
    EXPECT_EQ(ItemDb()->indexes().numIndexes(), 4);
}

TEST_F(IndexDefinitions, The101stIsRefusedWhenSavedAndWhenOpened) {
    const RecNum old = addPerson("", "", 80);
    const RecNum young = addPerson("", "", 5);
    ZEBTransaction transaction(*ItemDb());
    // The type index has number 1, so 99 more reach the limit of 100.
    for (int number = 2; number <= MAX_INDEXES; ++number)
        ASSERT_EQ(AddIndex(ZEBString::number(number), personType, {ageField}), number);
    ASSERT_EQ(transaction.commit(), RC_OK);
    messages.expectMessage("at most 100 indexes");
    EXPECT_EQ(NewIndex("more", personType, {ageField})->save(), RC_REFUSED);
    // The limit stops new indexes only; one that already counts can still be saved.
    EXPECT_EQ(FindIndexItemGivenName("100")->save(), RC_OK);

    // As if something other than this program had stored it.
    ASSERT_EQ(NewIndex("more", personType, {lastField})->ZEBItem::save(), RC_OK);
    messages.expectMessage("at most 100 indexes");
    reopen();
    EXPECT_EQ(ItemDb()->indexes().numIndexes(), MAX_INDEXES);
    // The extra definition is the one left out, and "100" keeps its number. It still walks by age,
    // 5 before 80, which is the reverse of record order.
    EXPECT_EQ(FindIndexNumGivenRecNum(nullptr, FindIndexItemGivenName("100")->recNum), MAX_INDEXES);
    EXPECT_THAT(Walked(MAX_INDEXES, personType), ElementsAre(young, old));
}

TEST_F(IndexDefinitions, AreRebuiltAtTheStartOnlyWhenTheirFileIsErasedOrGarbled) {
    const int number = AddIndex("last", personType, {lastField});
    const RecNum b = addPerson("b");
    const RecNum a = addPerson("a");
    const QByteArray file = contentsOf("last.dbi");
    EXPECT_EQ(file.left(16), QByteArray::fromHex("01000000 00000000 00000000 00000000"));
    // Takes the record a out of both indexes without touching the record or the files.
    const auto loseEntries = [&] {
        for (const int index : {itemTypeIndexNum, number})
            sql().run("DELETE FROM " + entryTable(index) + " WHERE rec = ?", a);
    };

    loseEntries();
    reopen();
    // The files are intact, so opening keeps the entries as they are and a stays missing.
    EXPECT_THAT(Walked(number, personType), ElementsAre(b));

    QFile::remove(folder.filePath("item.dbi"));
    // Only what follows the first 16 bytes is spoilt, so a right beginning must not be enough to
    // keep the entries.
    overwrite("last.dbi", file.left(16) + "garbled!");
    reopen();
    EXPECT_THAT(Walked(number, personType), ElementsAre(a, b));
    EXPECT_THAT(Walked(itemTypeIndexNum, personType), ElementsAre(b, a));
    EXPECT_EQ(contentsOf("last.dbi"), file);

    loseEntries();
    // An explicit reindex rebuilds although both files are in order.
    EXPECT_EQ(ReindexAllItemIndexes(), RC_OK);
    EXPECT_THAT(Walked(number, personType), ElementsAre(a, b));
    EXPECT_THAT(Walked(itemTypeIndexNum, personType), ElementsAre(b, a));
}

TEST_F(IndexDefinitions, OneThatCannotBeRebuiltIsReportedAndSearchesDoWithoutIt) {
    const int number = AddIndex("last", personType, {lastField});
    const RecNum b = addPerson("b");
    const RecNum a = addPerson("a");
    QFile::remove(folder.filePath("last.dbi"));
    // A folder under the file's name cannot be opened as a file, so the rebuild cannot write it.
    QDir(folder.path()).mkdir("last.dbi");

    messages.expectMessage(
        "Unable to open index file '" + folder.filePath("last.dbi") +
        "'.  Reindex has been aborted.  Data may not be consistent.  To recover: Exit program, "
        "Erase *.DBI from data directory, and restart program.");
    EXPECT_EQ(FindIndexItemGivenName("last")->openIndex(IndexOpening::reindex), RC_OPEN_FAILED);
    EXPECT_THAT(Walked(number, personType), ElementsAre(a, b)) << "a failed rebuild keeps the entries";

    // Makes the next opening rebuild instead of relying on the entries that were kept.
    sql().run("UPDATE indexes SET behind = 1");
    messages.expectMessage("Unable to open index file");
    reopen();
    // The order b, a is that of the records, not of the last names: the search now runs without
    // the index.
    EXPECT_THAT(Walked(number, personType), ElementsAre(b, a));
}

TEST_F(IndexDefinitions, KeysHaveTheirFieldsOneAfterAnotherAndTextsCutTo22Characters) {
    const auto keyOf = [&](int indexNum, RecNum number) {
        const IndexTagPtr tag = ItemDb()->indexes().at(indexNum);
        const auto entry = tag->entryOf(number, personType, FetchItem(number).get());
        EXPECT_EQ(entry->word, number - 1 + 4);
        // The entry size counts 8 bytes besides the key. What the array has beyond the key must be
        // zero.
        const auto keyEnd = entry->key.begin() + (tag->entrySize - 8);
        EXPECT_TRUE(std::all_of(keyEnd, entry->key.end(), [](char byte) { return byte == 0; }));
        return QByteArray(entry->key.data(), keyEnd - entry->key.begin());
    };
    // In the expected keys a bar stands for the zero that ends a text, and zeros fill the key up
    // to its size.
    const auto key = [](const QString& parts, int size) {
        return parts.toUtf8().replace('|', '\0').leftJustified(size, '\0');
    };
    const QString emoji("😀"), accent("é"), hangul("한");

    // Each text has room for 22 characters of four bytes and its zero.
    const int number = AddIndex("all", personType, {lastField, firstField, ageField});
    // A text takes at most 22 * 4 + 1 = 89 bytes and the number 4, so the key has 182 bytes and
    // the entry 190.
    const int size = 89 + 89 + 4;
    EXPECT_EQ(ItemDb()->indexes().at(number)->entrySize, 8 + size);
    // A short text does not keep its full room: the next field starts right after its zero. The
    // number is stored lowest byte first, so 0x4241 reads as "AB" followed by zeros.
    EXPECT_EQ(keyOf(number, addPerson("Ng", "Al", 0x4241)), key("Ng|Al|AB", size));
    EXPECT_EQ(keyOf(number, addPerson("Featherstonehaugh-Cholmondeley", "Bartholomew", 1)),
              key("Featherstonehaugh-Chol|Bartholomew|\x01", size));
    EXPECT_EQ(keyOf(number, addPerson(accent.repeated(30), hangul.repeated(23), 2)),
              key(accent.repeated(22) + "|" + hangul.repeated(22) + "|\x02", size));
    // An emoji counts as one character, though it takes two units in a QString and four bytes in
    // the key, so "a" leaves room for 21 of them.
    EXPECT_EQ(keyOf(number, addPerson(emoji.repeated(23), "a" + emoji.repeated(22), 3)),
              key(emoji.repeated(22) + "|a" + emoji.repeated(21) + "|\x03", size));

    // Fields that need more than 304 bytes: the last text to fit is cut to whole characters within the room
    // that is left, 45 bytes before its zero, and the number after it has none.
    const int crowded =
        AddIndex("crowded", personType, {lastField, firstField, lastField, firstField, ageField});
    EXPECT_EQ(ItemDb()->indexes().at(crowded)->entrySize, 8 + 304);
    const QString first = "abc" + emoji.repeated(30);
    // The first three texts take 89 + 80 + 89 = 258 bytes. Of the 45 left for the fourth, abc and
    // ten emoji use 43, and an eleventh would need 47. With its zero the key reaches 302, and the
    // two bytes left cannot hold the number.
    EXPECT_EQ(keyOf(crowded, addPerson(emoji.repeated(30), first, 4)),
              key(emoji.repeated(22) + "|abc" + emoji.repeated(19) + "|" + emoji.repeated(22) + "|abc" +
                      emoji.repeated(10) + "|",
                  304));

    // A folder is not of the type that the index covers, so it gets no entry.
    EXPECT_FALSE(
        ItemDb()->indexes().at(number)->entryOf(mainFolderNum, folderType, FetchItem(mainFolderNum).get()));
}

// Texts of plain ASCII are compared from their bytes, which must give the order of every other text.
TEST_F(IndexDefinitions, OrderTextKeysAsTextsAreComparedWhateverTheirCharacters) {
    const int number = AddIndex("last", personType, {lastField});
    const IndexTagPtr tag = ItemDb()->indexes().at(number);
    // The signs [ _ and ` lie between the ASCII capitals and small letters, so folding case
    // upwards or downwards places them differently. The two single characters are the Kelvin sign
    // and the long s, which are not ASCII but have k and s as their plain forms.
    const QStringList names =
        QString("abc ABD ab Ab_ AbZ Ab[ ab` abé abÉx Ábc zz Z k K s S @ a~ A\x7f ab\x7f aB aa abcd abC")
            .split(' ') +
        QStringList{QChar(0x212A), QChar(0x17F)};
    std::vector<INDEX_ENTRY_E> entries;
    for (const QString& name : names) {
        const RecNum person = addPerson(name);
        entries.push_back(*tag->entryOf(person, personType, FetchItem(person).get()));
    }
    for (qsizetype a = 0; a < names.size(); ++a) {
        for (qsizetype b = 0; b < names.size(); ++b) {
            const int text = CompareText(names[a], names[b]);
            // The persons are added in list order, so of two equal texts the one earlier in the
            // list has the lower record number and must come first. An entry equals only itself.
            const ResultCode byPosition = a < b ? RC_LESS : a > b ? RC_GREATER : RC_EQUAL;
            const ResultCode expected = text < 0 ? RC_LESS : text > 0 ? RC_GREATER : byPosition;
            EXPECT_EQ(tag->compare(entries[a], entries[b]), expected)
                << names[a].toStdString() << " to " << names[b].toStdString();
        }
    }
}

}  // namespace
