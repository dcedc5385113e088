/*
 * Checks the order in which searches step through records, by number or by an index on the text,
 * forwards and backwards. The notes are numbered in another order than their texts sort, so a walk
 * along the wrong index shows in the result. Several tests change, add or delete records between
 * steps, because a walk has to go on from the current record and show the database as it is by
 * then.
 */
#include <gmock/gmock.h>

#include "tests/zebdb/notes_fixture.h"

namespace {

using testing::ElementsAre;

/// Notes "c", "a", "d", "b" in number order, with an index on the text.
class Walks : public NotesTest {
protected:
    void SetUp() override {
        NotesTest::SetUp();
        byText = AddIndex("text", noteType, {textField});
        c = addNote("c");
        a = addNote("a");
        // A record of another type in the midst of the notes, which walks over the notes must pass
        // over.
        addRecord(reservedType);
        d = addNote("d");
        b = addNote("b");
    }

    ZEBString step(ItemCmd cmd, const RecPtr<ZEBItem>& current, ZEBItemSearch& search) const {
        return textOf(notes().getItem(cmd, current.get(), &search));
    }

    int byText = 0;
    RecNum a = 0, b = 0, c = 0, d = 0;
};

TEST_F(Walks, GoBothWaysAndReachDeletedRecordsOnlyOnRequest) {
    ASSERT_EQ(FetchItem(a)->deleteRec(), RC_OK);
    ZEBItemSearch inOrder(byText, noteType);
    ZEBItemSearch byNumber(0, noteType);
    EXPECT_THAT(Walked(inOrder), ElementsAre(b, c, d));
    EXPECT_THAT(Walked(inOrder, lastItem, {.includeDeleted = true}), ElementsAre(d, c, b, a));
    EXPECT_THAT(Walked(byNumber, lastItem), ElementsAre(b, d, c));
    // The deleted record still counts in numRecs() but is left out of the walk.
    EXPECT_EQ(Walked(0, anyType).size(), ItemDb()->numRecs() - 1);

    EXPECT_FALSE(FetchItem(a));
    ASSERT_EQ(FetchItem(a, {.includeDeleted = true})->undeleteRec(), RC_OK);
    EXPECT_THAT(Walked(inOrder), ElementsAre(a, b, c, d));
}

TEST_F(Walks, MoveFromTheCurrentRecordWhereverTheSearchStands) {
    ZEBItemSearch search(byText, noteType);
    EXPECT_EQ(step(nextItem, FetchItem(b), search), "c");
    EXPECT_EQ(step(prevItem, FetchItem(b), search), "a");
    EXPECT_EQ(step(nextItem, FetchItem(d), search), "(none)");
    // An unsaved note has a place by its text: "bb" lies between "b" and "c".
    EXPECT_EQ(step(nextItem, newNote("bb"), search), "c");
    // A record of another type has no place among the notes, so the next one is the first.
    EXPECT_EQ(step(nextItem, FetchItem(mainFolderNum), search), "a");

    const auto typedInto = FetchItem(a);
    typedInto->setField(textField, ZEBString("x"));
    // Text that is typed but not saved does not move the record: it still stands at "a".
    EXPECT_EQ(step(nextItem, typedInto, search), "b");

    const auto moved = notes().getItem(firstItem, nullptr, &search);
    // Once saved, the new text counts, so "cc" stands between "c" and "d", and it keeps that place
    // after the deletion.
    change(moved, "cc");
    EXPECT_EQ(step(nextItem, moved, search), "d");
    ASSERT_EQ(moved->deleteRec(), RC_OK);
    EXPECT_EQ(step(prevItem, moved, search), "c");

    ZEBItemSearch onlyC(0, noteType);
    onlyC.addAndFieldMatch(noteType, textField, SearchOp::Equal, "c");
    // Makes the search go by text. By number "b" is the last note, and nothing would follow it.
    onlyC.setBestIndex();
    EXPECT_EQ(step(nextItem, FetchItem(b), onlyC), "c");
    EXPECT_EQ(step(prevItem, FetchItem(d), onlyC), "c");
    EXPECT_EQ(step(prevItem, FetchItem(b), onlyC), "(none)");

    // Without a search the order is by number, and an unsaved note stands behind the stored ones.
    EXPECT_EQ(textOf(notes().getItem(prevItem, newNote("").get())), "b");
}

TEST_F(Walks, ALoopVisitsEachRecordOnceWhileItMovesAndDeletesThem) {
    ZEBItemSearch search(byText, noteType);
    ZEBString visited;
    for (const auto& note : notes().records(&search)) {
        visited += textOf(note);
        // Each note moves ahead of the walk, "a" to "za" and so on, and must not be met a second
        // time there.
        change(note, "z" + textOf(note));
        if (note->recNum == b) {
            ASSERT_EQ(note->deleteRec(), RC_OK);
        }
    }
    EXPECT_EQ(visited, "abcd");
    EXPECT_EQ(allTexts(byText), "zazczd");
}

TEST_F(Walks, NeverGiveWhatWasReadAheadBeforeAChange) {
    ZEBItemSearch search(byText, noteType);
    ZEBString visited;
    for (const auto& note : notes().records(&search)) {
        visited += textOf(note);
        if (note->recNum != b) continue;
        change(FetchItem(c), "C");
        addNote("bb");
        ASSERT_EQ(FetchItem(d)->deleteRec(), RC_OK);
    }
    // After "a" and "b" come the new "bb", then "C" with its changed text, and the deleted "d" is
    // gone.
    EXPECT_EQ(visited, "abbbC");
}

TEST_F(Walks, KeepToAListOfNumbersOrToOneNumber) {
    ASSERT_EQ(FetchItem(c)->deleteRec(), RC_OK);
    ZEBItemSearch listed(0, noteType);
    listed.options |= SEARCH_REC_NUM_LIST;
    // The list's order and its repeated number are kept. The folder is of another type, `c` is
    // deleted and 9999 has no record, which leaves b, a, b, d.
    listed.recNumList = {b, mainFolderNum, c, 9999, a, b, d};
    EXPECT_THAT(Walked(listed), ElementsAre(b, a, b, d));
    EXPECT_THAT(Walked(listed, lastItem), ElementsAre(d, b, a, b));

    ZEBItemSearch one(0, noteType, {}, nullptr, d);
    EXPECT_THAT(Walked(one), ElementsAre(d));
    // The text condition applies on top of the single number, so `d` no longer matches.
    one.text = "x";
    EXPECT_THAT(Walked(one), ElementsAre());
}

TEST_F(Walks, MakeANewRecordOnlyWhenAskedAndThereIsNone) {
    ZEBItemSearch nothing(0, noteType, "x");
    EXPECT_FALSE(notes().getItem(firstItem, nullptr, &nothing));
    EXPECT_EQ(notes().getItem(lastOrNewItem, nullptr, &nothing)->recNum, 0U);
    EXPECT_EQ(notes().getItem(firstOrNewItem)->recNum, c);
    // Number 0 asks for a new record, which gets the type of the definition.
    EXPECT_EQ(notes().getItem(RecNum{0})->recType(), noteType);
}

TEST_F(Walks, EndWhenTheSearchGivesUp) {
    ZEBItemSearch search(0, noteType);
    search.addAndFieldMatch(noteType, textField, SearchOp::Greater, "c");
    search.shouldGiveUp = [] { return true; };
    EXPECT_THAT(Walked(search), ElementsAre());
    // The copy does not take over shouldGiveUp, so it runs to the end and finds "d", the one text
    // greater than "c".
    EXPECT_THAT(Walked(*search.clone()), ElementsAre(d));
}

}  // namespace
