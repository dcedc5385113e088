/*
 * Checks that links between records stay in step at both ends: a link added to or removed from an
 * item waits in its linkList until a save, which also updates the partner. The tests work on
 * copies fetched with stored and compare links in order through linksOf, which takes a copy in
 * memory or a record number. Partners held in an open window are covered too, since a save must
 * then deal with two versions of one record.
 */
#include "tests/zebitems/model/link/link_fixture.h"
#include "zebdb/transaction.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Links, ALinkToItselfOrARefusedDuplicateAddsNothing) {
    const auto item = stored(a);
    messages.expectMessage("link a record to itself");
    EXPECT_EQ(item->addLink(a), RC_REFUSED);
    EXPECT_EQ(item->addLink(b, LinkKind::user, {}, Duplicates::refuse), RC_OK);
    messages.expectMessage("link the same record twice");
    EXPECT_EQ(item->addLink(b, LinkKind::user, {}, Duplicates::refuse), RC_REFUSED);
    EXPECT_THAT(linksOf(*item), ElementsAre(b));
}

TEST_F(Links, RemoveAddRemoveLeavesNoLink) {
    link(a, b);
    const auto item = stored(a);
    EXPECT_EQ(item->linkList.removeLink(b, BackLink::remove), RC_OK);
    EXPECT_EQ(item->addLink(b, LinkKind::user, {}, Duplicates::refuse), RC_OK);
    EXPECT_EQ(item->linkList.removeLink(b, BackLink::remove), RC_OK);
    // The second removal undid the add before it, so a third finds nothing left for b and returns
    // RC_END.
    EXPECT_EQ(item->linkList.removeLink(b, BackLink::remove), RC_END);
    ASSERT_EQ(item->save(), RC_OK);

    EXPECT_EQ(item->linkList.count(), 0);
    EXPECT_FALSE(item->isChanged());
    EXPECT_THAT(linksOf(a), IsEmpty());
    EXPECT_THAT(linksOf(b), IsEmpty());
}

TEST_F(Links, WithoutUnpackingLinksARecordStillLoadsWholeAndKeepsTheLinksInMemory) {
    link(a, b);
    const auto original = stored(a);
    original->setField(1, "kept");
    ASSERT_EQ(original->save(), RC_OK);

    const auto item = stored(c);
    item->addLink(b);
    // The switch is global and is put back before the ASSERT, because a failed ASSERT leaves the
    // test at once and the tests that follow would run with it off.
    GlobalUnpackLinkList = false;
    const ResultCode loaded = item->load(a);
    GlobalUnpackLinkList = true;
    ASSERT_EQ(loaded, RC_OK);
    EXPECT_EQ(item->getField(1), "kept");
    EXPECT_FALSE(item->isDeleted());
    EXPECT_THAT(linksOf(*item), ElementsAre(b));
}

TEST_F(Links, AreSavedOnlyForAStoredItem) {
    const auto item = NewItem(noteType);
    item->addLink(a);
    ZEBTransaction transaction(*ItemDb());
    // The new item has not been saved, so its record number is still 0 and a back link in a would
    // have nothing to point at.
    messages.expectCheck("parentRec->recNum != 0");
    EXPECT_TRUE(item->linkList.saveLinks(transaction).isEmpty());
    EXPECT_THAT(linksOf(a), IsEmpty());
}

TEST_F(Links, WalksFilterByTypeAndReportARecordThatIsGone) {
    const RecType taskType = defineType("Task", {});
    const RecNum task = addRecord(taskType)->recNum;
    const auto item = stored(a);
    for (const RecNum number : {b, task, c}) item->addLink(number);

    ZEBLinkSubItem* cursor = nullptr;
    EXPECT_EQ(item->linkList.getLinkedItem(lastItem, &cursor, noteType)->recNum, c);
    EXPECT_EQ(item->linkList.getLinkedItem(prevItem, &cursor, noteType)->recNum, b);
    EXPECT_EQ(item->linkList.getLinkedItem(prevItem, &cursor, noteType), nullptr);
    EXPECT_EQ(cursor, nullptr);

    ASSERT_EQ(stored(b)->deleteRec(), RC_OK);
    messages.expectMessage(ZEBString("Rec#%1 has a link to rec#%2").arg(a).arg(b));
    // This walk stops with nullptr at the missing b although the task comes next, whereas
    // findLinkedRecGivenRecType below passes over b and reaches the task.
    EXPECT_EQ(item->linkList.getLinkedItem(firstItem, &cursor, taskType), nullptr);
    messages.expectMessage("This link will be skipped.");
    EXPECT_EQ(item->linkList.findLinkedRecGivenRecType(taskType)->recNum, task);
}

TEST_F(Links, ARefusedOrUndoneSaveChangesNoPartnerAndTheNextOneTriesAgain) {
    link(a, b);
    const auto stale = stored(a);
    const auto item = stored(a);
    item->setField(1, "newer");
    ASSERT_EQ(item->save(), RC_OK);
    ZEBItem& shown = openWindow(b);
    for (const auto* copy : {&stale, &item}) {
        (*copy)->linkList.removeLink(b, BackLink::remove);
        (*copy)->addLink(c);
    }

    messages.expectMessage("changed elsewhere");
    EXPECT_EQ(stale->save(), RC_STALE);
    {
        // No commit follows, so leaving this block rolls back a save that had succeeded.
        const ZEBTransaction undone(*ItemDb());
        ASSERT_EQ(item->save(), RC_OK);
    }
    EXPECT_THAT(linksOf(shown), ElementsAre(a));
    EXPECT_FALSE(shown.isChanged());
    EXPECT_THAT(linksOf(b), ElementsAre(a));
    EXPECT_THAT(linksOf(c), IsEmpty());

    // Nothing repeats the removal of b or the link to c, so item must still hold both as unsettled
    // after the rollback.
    ASSERT_EQ(item->save(), RC_OK);
    EXPECT_THAT(linksOf(b), IsEmpty());
    EXPECT_THAT(linksOf(c), ElementsAre(a));
}

TEST_F(Links, AFullPartnerIsReportedAndTriedAgainEvenAfterReloading) {
    ZEBItem& full = openWindow(b);
    // Fills the window's copy of b to the limit, so that the back link from a finds no room.
    for (int n = 0; n < ZEBRecArray::maxCount; ++n) full.addLink(c, LinkKind::back);
    const auto item = stored(a);
    item->addLink(b);
    item->addLink(c);
    messages.expectMessage(ZEBString("(rec# %1) can not be loaded").arg(b));
    ASSERT_EQ(item->save(), RC_OK);
    EXPECT_THAT(linksOf(c), ElementsAre(a));

    // Drops the full, unsaved copy of b. The item saved next is fetched anew, so the outstanding
    // back link must be known from what is stored, and c must not receive a second one.
    windows.clear();
    ASSERT_EQ(stored(a)->save(), RC_OK);
    EXPECT_THAT(linksOf(b), ElementsAre(a));
    EXPECT_THAT(linksOf(c), ElementsAre(a));
}

TEST_F(Links, ANewLinkToARecordDeletedMeanwhileIsStoredOnlyOnceThatIsBack) {
    const auto item = stored(a);
    item->addLink(b);
    ASSERT_EQ(stored(b)->deleteRec(), RC_OK);
    messages.expectMessage("The link will not be added.");
    ASSERT_EQ(item->save(), RC_OK);
    EXPECT_THAT(linksOf(a), IsEmpty());

    ASSERT_EQ(stored(b)->undeleteRec(), RC_OK);
    ASSERT_EQ(item->save(), RC_OK);
    EXPECT_THAT(linksOf(a), ElementsAre(b));
    EXPECT_THAT(linksOf(b), ElementsAre(a));
}

TEST_F(Links, AnOpenPartnerIsChangedInPlaceAndItsOwnNewLinksAreSettledToo) {
    ZEBItem& shown = openWindow(b);
    shown.addLink(a);
    shown.addLink(c);
    const auto item = stored(a);
    item->addLink(b);
    ASSERT_EQ(item->save(), RC_OK);

    // Record a has its own link to b and a back link for the one made in the window; b has the
    // window's two links first, then the back link from a.
    EXPECT_THAT(linksOf(a), ElementsAre(b, b));
    EXPECT_THAT(linksOf(b), ElementsAre(a, c, a));
    EXPECT_THAT(linksOf(c), ElementsAre(b));
    EXPECT_FALSE(item->isStale());
    EXPECT_FALSE(shown.isStale());
}

TEST_F(Links, AStaleWindowIsPassedOver) {
    openWindow(b);
    const auto newer = stored(b);
    newer->setField(1, "newer");
    ASSERT_EQ(newer->save(), RC_OK);
    // The window still shows b as it was before newer was saved. Saving the back link through it
    // would bring back the old field 1.
    link(a, b);
    EXPECT_THAT(linksOf(b), ElementsAre(a));
    EXPECT_EQ(stored(b)->getField(1), "newer");
}

TEST_F(Links, UndeletingBothEndsInEitherOrderRestoresBothRelationships) {
    link(a, b, "employer");
    const auto partner = stored(b);
    partner->linkList.findLink(a)->relationship = "employee";
    ASSERT_EQ(partner->save(), RC_OK);

    // The second pass starts from what the first restored. While one end is still deleted the
    // other shows no link; the second undelete must bring back both, each with its own
    // relationship.
    for (const auto& [first, second] : {std::pair(a, b), std::pair(b, a)}) {
        ASSERT_EQ(stored(a)->deleteRec(), RC_OK);
        EXPECT_THAT(linksOf(b), IsEmpty());
        ASSERT_EQ(stored(b)->deleteRec(), RC_OK);
        ASSERT_EQ(stored(first)->undeleteRec(), RC_OK);
        EXPECT_THAT(linksOf(first), IsEmpty());
        ASSERT_EQ(stored(second)->undeleteRec(), RC_OK);

        ASSERT_THAT(linksOf(a), ElementsAre(b));
        ASSERT_THAT(linksOf(b), ElementsAre(a));
        EXPECT_EQ(stored(a)->linkList.at(1)->relationship, "employer");
        EXPECT_EQ(stored(b)->linkList.at(1)->relationship, "employee");
    }
}

}  // namespace
