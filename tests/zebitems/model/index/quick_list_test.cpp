/*
 * Checks the quick list of a type, a text file with one line per record that saving and deleting
 * keep up to date and LoadQuickList() reads. The tests compare the file or the loaded text byte
 * for byte, and damage the file to see that the right text comes back. The text of a line follows
 * the type's dataStringId, which showField() sets. The last test uses the line functions alone,
 * without a database.
 */
#include "zebitems/model/index/quick_list.h"

#include <QDir>

#include "tests/zebitems/model/index/people_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/model/function/function_ids.h"

namespace {

class QuickLists : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        showField(makeDataStringFromFirstFieldFunction);
        AddQuickList("list", personType);
    }

    void showField(FunctionId dataString) const {
        const auto def = FetchItem<AItemDefItem>(personType);
        def->dataStringId = dataString;
        ASSERT_EQ(def->save(), RC_OK);
    }

    QByteArray loaded() const {
        QByteArray text;
        EXPECT_EQ(LoadQuickList(personType, text), RC_OK);
        return text;
    }
};

TEST_F(QuickLists, HoldOneLinePerRecordWithTheLatestSavedLast) {
    EXPECT_EQ(contentsOf("list.dbi"), "QuickList\n");
    const auto first = FetchItem(addPerson("Zoë"));
    // The expected texts contain this number, so a record added during setup would shift them.
    ASSERT_EQ(first->recNum, 59U);
    // A line break would split the record's line, so each becomes one space, with \r\n counting as
    // one break.
    addPerson("two\r\nlines\nor three");
    // Takes number 61 but gets no line, being of another type; that is why the next person has 62.
    addRecord(reservedType);
    EXPECT_EQ(contentsOf("list.dbi"), "QuickList\n59        Zoë\n60        two lines or three\n");

    ASSERT_EQ(first->save(), RC_OK);
    ASSERT_EQ(FetchItem(60)->deleteRec(), RC_OK);
    addPerson("Ng");
    EXPECT_EQ(contentsOf("list.dbi"), "QuickList\n59        Zoë\n62        Ng\n");

    ZEBTransaction transaction(*ItemDb());
    ASSERT_EQ(first->save(), RC_OK);
    ASSERT_EQ(FetchItem(62)->save(), RC_OK);
    // Saved twice in the transaction, it must still have one line, at the place of its last save.
    // Loading shows this before the commit, while the file waits for it.
    ASSERT_EQ(first->save(), RC_OK);
    EXPECT_EQ(loaded(), "QuickList\n62        Ng\n59        Zoë\n");
    EXPECT_EQ(contentsOf("list.dbi"), "QuickList\n59        Zoë\n62        Ng\n");
    ASSERT_EQ(transaction.commit(), RC_OK);
    EXPECT_EQ(contentsOf("list.dbi"), "QuickList\n62        Ng\n59        Zoë\n");

    QByteArray text;
    EXPECT_EQ(LoadQuickList(folderType, text), RC_END);
}

TEST_F(QuickLists, AFileThatIsNotTheOneLastWrittenIsNeverTrusted) {
    addPerson("Ann");
    const QByteArray earlier = contentsOf("list.dbi");
    const RecNum last = addPerson("Bob");
    const QByteArray right = contentsOf("list.dbi");

    // The wrong files are an older state, one with a changed name, an empty one and a doubled one.
    // "Amy" is as long as "Ann", so the size alone would not give it away.
    for (const QByteArray& wrong :
         {earlier, QByteArray(right).replace("Ann", "Amy"), QByteArray(), right + right}) {
        overwrite("list.dbi", wrong);
        reopen();
        EXPECT_EQ(loaded(), right);

        // This time the database stays open, so the save has to notice the wrong file. Bob is last
        // already, so saving him again leaves the right text unchanged.
        overwrite("list.dbi", wrong);
        ASSERT_EQ(FetchItem(last)->save(), RC_OK);
        EXPECT_EQ(loaded(), right);
        EXPECT_EQ(contentsOf("list.dbi"), right);
    }
}

TEST_F(QuickLists, ARecordIsSavedEvenWhenItsListCannotBeWritten) {
    QFile::remove(folder.filePath("list.dbi"));
    // A folder in place of the file makes writing the list fail. The person is saved all the same,
    // and the list is complete once the folder is gone.
    QDir(folder.path()).mkdir("list.dbi");
    addPerson("Ann");

    QByteArray text;
    messages.expectMessage("Unable to open index file");
    EXPECT_EQ(LoadQuickList(personType, text), RC_OPEN_FAILED);
    QDir(folder.path()).rmdir("list.dbi");
    EXPECT_EQ(loaded(), "QuickList\n59        Ann\n");
}

TEST_F(QuickLists, ARebuildLeavesTheTypesOtherIndexesAsTheyWere) {
    addPerson("Ann", "Zoe");
    const int byLast = AddIndex("last", personType, {lastField});
    for (const char* name : {"list", "last"})
        ASSERT_EQ(FindIndexItemGivenName(name)->openIndex(IndexOpening::reindex), RC_OK);
    EXPECT_EQ(contentsOf("list.dbi"), "QuickList\n59        Ann\n");
    EXPECT_THAT(Walked(byLast, personType), ElementsAre(59));

    // Changing the field shown makes the existing lines out of date, and loading must give the new
    // text without a reindex being asked for.
    showField(makeDataStringFromSecondFieldFunction);
    EXPECT_EQ(loaded(), "QuickList\n59        Zoe\n");
}

TEST(QuickListText, IsReadByColumnsUpToAnEmptyLine) {
    QByteArray text = "QuickList\n7\n";
    // The ten digits fill the number's column, so the text follows without a gap and its own
    // leading digits must not be taken for part of the number.
    AppendQuickListLine(text, 4'000'000'000, "12 Angry Men");
    // A last line without a line break still counts, and nothing after an empty line is read.
    for (const char* ending : {"9         last", "9         last\n\n10        beyond\n"}) {
        ZEBString read;
        for (QuickListReader reader(text + ending); const auto line = reader.next();)
            read += ZEBString("%1=%2;").arg(line->recNum).arg(line->text());
        EXPECT_EQ(read, "7=;4000000000=12 Angry Men;9=last;");
    }
    EXPECT_FALSE(QuickListReader("Quick").next());
}

}  // namespace
