/*
 * Opens records through ShowView, ViewItem, BrowseItems and BrowseSubItems and checks the window,
 * the result code and what is stored afterwards. These calls return once their window has closed,
 * so a test first registers with ui.when what is to happen inside the window and then makes the
 * call. Two windows are open together when the second call is made from within the first one's
 * callback. Tests that use open() instead hold the window and drive it step by step. Expected
 * messages are likewise announced before the action that raises them.
 */
#include "zebitems/ui/browse/item_windows.h"

#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/ui/browse/link_browse_handler.h"
#include "zebprog/ui/buttons.h"

using testing::ElementsAre;

namespace {

class ItemWindows : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Phone has to be defined first, because the array control of Person needs its type
        // number.
        phone = defineForm("Phone", {entry("Number")});
        type = defineForm("Person",
                          {entry("Name"), entry("Born", FIELD_TYPE_DATE), arrayControl("Phones", phone)});
        ada = addRecord(type, {ZEBString("Ada")})->recNum;
        // This record lies between Ada and Bob, so stepping from one to the other has to pass over
        // a record of another type.
        addRecord(phone, {ZEBString("a record of another type")});
        bob = addRecord(type, {ZEBString("Bob")})->recNum;
    }
    const ZEBItemDef& def() const { return *ZEBItemDef::find(type); }

    // Phones is the third control of the form and so the third field.
    static constexpr FieldNum phonesField = 3;
    RecType phone = 0;
    RecType type = 0;
    RecNum ada = 0;
    RecNum bob = 0;
};

// The links button and its menu command come with the windows on stored records. The window for a
// new record to show a form and those for sub-records have neither.
TEST_F(ItemWindows, EachEntryPointOpensItsKindOfWindow) {
    const auto owner = FetchItem(ada);
    RecPtr<> sub = Hold(addSubRecord(*owner, phonesField));
    const struct {
        std::function<ResultCode()> run;
        ZEBString title;
        int id;
        std::uint32_t options;
        bool hasLinksButton;
    } cases[] = {
        {[&] { return ShowView(type); }, "Show Window", 5154, 0x23271, false},
        {[&] { return ViewItem(def(), ada); }, "View Item", 5152, 0x25261, true},
        {[&] { return ViewItem(def(), lastItem, {.style = BROWSE_SUB_VIEW, .noNew = true}); }, "View Item",
         5152, 0x21671, true},
        {[&] { return ViewItem(sub); }, "View Item", 5153, 0x21261, false},
        {[&] { return BrowseItems(ada); }, "Browse Items", 5116, 0x14241, true},
        {[&] { return BrowseSubItems(*owner->arrayField(phonesField), firstItem); }, "Browse SubItems", 5117,
         0x21241, false},
    };
    for (const auto& expected : cases) {
        ui.when<ZEBItemBrowseWindow>(expected.title, [&](ZEBItemBrowseWindow& window) {
            EXPECT_EQ(window.id(), expected.id);
            EXPECT_EQ(window.options(), expected.options);
            EXPECT_EQ(window.linksButton() != nullptr, expected.hasLinksButton);
            EXPECT_EQ(window.menuItem(CMD_SHOW_LINKS) != nullptr, expected.hasLinksButton);
            // The current window is set while the callback runs and must be cleared again by the
            // time the call returns.
            EXPECT_EQ(CurShowingItemWindow, &window);
        });
        // The pointer difference is the index of the case, printed when it fails.
        EXPECT_EQ(expected.run(), RC_OK) << &expected - cases;
        EXPECT_EQ(CurShowingItemWindow, nullptr);
    }
}

TEST_F(ItemWindows, NoWindowOpensWithoutARecordOrItsDefinition) {
    EXPECT_EQ(ViewItem(def(), RecNum{9999}), RC_NOT_FOUND);
    EXPECT_EQ(BrowseItems(RecNum{9999}), RC_NOT_FOUND);
    // Ada has no phones, so there is no first entry to open.
    EXPECT_EQ(BrowseSubItems(*FetchItem(ada)->arrayField(phonesField), firstItem), RC_NOT_FOUND);
    messages.expectCheck("DefItem != NULL");
    messages.expectCheck("ItemDef != NULL");
    EXPECT_EQ(ShowView(RecType{9999}), RC_NOT_FOUND);
}

TEST_F(ItemWindows, ARecordWhoseFormIsGoneStillOpensToBeWalked) {
    // The program refuses to delete a type's form, so only a file from elsewhere can lack it.
    ASSERT_EQ(FetchItem(def().viewNum())->ZEBItem::deleteRec(), RC_OK);
    messages.allow("ViewItem != NULL");
    ui.when<ZEBRecBrowse>(browseItemsTitle, [&](ZEBRecBrowse& window) {
        // Without a form there is no view, yet the window still has a current record, and the menu
        // and keys still work on it.
        EXPECT_EQ(window.curView(), nullptr);
        ChooseMenuItem(window, CMD_NEXT);
        EXPECT_EQ(window.curRec()->recNum, bob);
        PressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(BrowseItems(def(), ada), RC_OK);

    ui.when<ZEBRecBrowse>(viewItemTitle, [](ZEBRecBrowse& window) { PressKey(window, Qt::Key_Escape); });
    EXPECT_EQ(ViewItem(def(), ada), RC_OK);
    // A new record shown only to carry its form has nothing to show without one.
    EXPECT_EQ(ShowView(type), RC_NOT_OPEN);
}

TEST_F(ItemWindows, ARequiredRecordCannotBeDeleted) {
    // The question comes first and is answered with yes; the refusal follows, and the window stays
    // on the record.
    messages.expectMessage("Are you sure", MSG_YES);
    messages.expectMessage("part of the program");
    ui.when<ZEBRecBrowse>(browseItemsTitle, [](ZEBRecBrowse& window) {
        ChooseMenuItem(window, CMD_DELETE);
        EXPECT_EQ(window.statusText(), "Record 1");
    });
    // A type number is also the record number of its definition, so this opens the definition of
    // the definitions.
    EXPECT_EQ(BrowseItems(itemDefType), RC_OK);
    EXPECT_TRUE(FetchItem(itemDefType));
}

TEST_F(ItemWindows, BrowsingGoesOnFromTheRecordAndHandsBackTheLastOneShown) {
    RecPtr<> rec = FetchItem(bob);
    ui.when(browseItemsTitle, [](ZEBFrameWindow& window) {
        ChooseMenuItem(window, CMD_PREV);
        PressKey(window, Qt::Key_Escape);
    });
    // The record is passed both ways: browsing starts at Bob, and on return rec holds Ada, the
    // last one shown.
    EXPECT_EQ(BrowseItems(nullptr, rec), RC_OK);
    EXPECT_EQ(rec->recNum, ada);
}

TEST_F(ItemWindows, BadInputIsNamedByItsHeadingAndEverythingTypedStays) {
    const auto window = open(*FetchItem(ada));
    // The bad date is typed first, so the focus is on the name when saving starts and has to be
    // moved back to the date.
    Type(ControlAt(*window, 2), "yesterday");
    Type(ControlAt(*window, 1), "Augusta");
    messages.expectMessage("\"Born\" is not valid.  Enter a date");
    PressKey(*window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window->focusWidget(), &ControlAt(*window, 2));
    EXPECT_EQ(ControlAt<QLineEdit>(*window, 1).text(), "Augusta");
    // One bad field stops the whole save, so the valid new name is not stored either.
    EXPECT_EQ(FetchItem(ada)->field<ZEBString>(1), "Ada");
}

TEST_F(ItemWindows, TwoWindowsAreFoundAndClosedInEitherOrder) {
    // Closing the older window first takes it away from under the newer one, whose call is still
    // running inside the older one's callback.
    for (const bool olderFirst : {true, false}) {
        ui.when<ZEBRecBrowse>(viewItemTitle, [&](ZEBRecBrowse& older) {
            ui.when<ZEBRecBrowse>(browseItemsTitle, [&](ZEBRecBrowse& newer) {
                EXPECT_EQ(FindOpenItemWindow(ada), older.curRec());
                EXPECT_EQ(FindOpenItemWindow(bob), newer.curRec());
                PressKey(olderFirst ? older : newer, Qt::Key_Escape);
                // Closing one window must drop its own record from the lookup and leave the
                // other's in place.
                EXPECT_EQ(FindOpenItemWindow(olderFirst ? ada : bob), nullptr);
                EXPECT_NE(FindOpenItemWindow(olderFirst ? bob : ada), nullptr);
                PressKey(olderFirst ? newer : older, Qt::Key_Escape);
            });
            EXPECT_EQ(BrowseItems(bob), RC_OK);
        });
        EXPECT_EQ(ViewItem(def(), ada), RC_OK);
    }
}

// Both windows show Ada, each with its own copy of the record, so the lookup has to choose. The
// newer one wins until the older is activated.
TEST_F(ItemWindows, TheWindowInFrontIsTheOneWhoseRecordIsChanged) {
    ui.when<ZEBRecBrowse>(viewItemTitle, [&](ZEBRecBrowse& older) {
        ui.when<ZEBRecBrowse>(browseItemsTitle, [&](ZEBRecBrowse& newer) {
            EXPECT_EQ(FindOpenItemWindow(ada), newer.curRec());
            older.activateWindow();
            // Activation goes through the window system and may take effect later, so the test
            // waits for it.
            ASSERT_TRUE(WaitUntil([&] { return older.isActiveWindow(); }));
            EXPECT_EQ(FindOpenItemWindow(ada), older.curRec());
            // A hidden window cannot be seen to change.
            older.hide();
            EXPECT_EQ(FindOpenItemWindow(ada), newer.curRec());
            older.show();
            PressKey(newer, Qt::Key_Escape);
        });
        EXPECT_EQ(BrowseItems(ada), RC_OK);
        PressKey(older, Qt::Key_Escape);
    });
    EXPECT_EQ(ViewItem(def(), ada), RC_OK);
}

TEST_F(ItemWindows, OnlyAShowWindowClosedBeforeItRanSaysSo) {
    // Closes the window as soon as it shows its new record, before the user could see it.
    struct ClosesAtOnce : ZEBBrowseHandler {
        void initNewRec(ZEBRecView& view, ZEBRec&) override { view.browseWindow()->dismiss(CMD_CANCEL); }
    };
    const auto owner = FetchItem(ada);
    // Each call shows a new record, since initNewRec() is what closes the window. ShowView reports
    // RC_NOT_OPEN, while the others treat the early close as an ordinary one.
    const struct {
        std::function<ResultCode(ItemWindowOptions)> run;
        ResultCode expected;
    } cases[] = {
        {[&](ItemWindowOptions options) { return ShowView(type, std::move(options)); }, RC_NOT_OPEN},
        {[&](ItemWindowOptions options) { return ViewItem(def(), newItem, std::move(options)); }, RC_OK},
        {[&](ItemWindowOptions options) { return BrowseItems(def(), newItem, std::move(options)); }, RC_OK},
        {[&](ItemWindowOptions options) {
             return BrowseSubItems(*owner->arrayField(phonesField), newItem, std::move(options));
         },
         RC_OK},
    };
    for (const auto& [run, expected] : cases) {
        EXPECT_EQ(run({.handler = std::make_shared<ClosesAtOnce>()}), expected) << expected;
    }
    // A window dismissed this early must still be taken off the list of open windows.
    EXPECT_TRUE(ZEBFrameWindow::openWindows().empty());
}

TEST_F(ItemWindows, ASubRecordOrShowWindowIsNeverTakenForAnOpenRecord) {
    RecPtr<> owner = FetchItem(ada);
    RecPtr<> sub = Hold(addSubRecord(*owner, phonesField));
    // The sub-record is looked up by its own number, which must not be mistaken for that of a
    // stored record.
    ui.when(viewItemTitle, [&](ZEBFrameWindow&) { EXPECT_EQ(FindOpenItemWindow(sub->recNum), nullptr); });
    ViewItem(sub);
    ui.when(showWindowTitle, [&](ZEBFrameWindow&) { EXPECT_EQ(FindOpenItemWindow(ada), nullptr); });
    // The window does show Ada here, but as a Show Window, so the lookup must pass it over.
    ShowView(owner);
}

TEST_F(ItemWindows, ALinkSavedElsewhereReachesTheOpenRecordAndItsButton) {
    const auto window = open(*FetchItem(ada));
    EXPECT_EQ(window->linksButton()->bitmapId(), CMD_SHOW_LINKS);
    const auto partner = FetchItem(bob);
    partner->addLink(ada);
    // Saving Bob also stores the link in Ada's record, while the open window still holds Ada as
    // loaded before.
    ASSERT_EQ(partner->save(), RC_OK);

    Type(ControlAt(*window, 1), "Augusta");
    // The save has to take in the link stored meanwhile: it must neither be refused as stale nor
    // write the old link list over the new one.
    EXPECT_EQ(window->save(), RC_OK);
    EXPECT_EQ(window->linksButton()->bitmapId(), CMD_SHOW_EXISTING_LINKS);
    EXPECT_NE(FetchItem(ada)->linkList.findLink(bob), nullptr);

    program.showToolBars = false;
    // With tool bars turned off, a newly opened window has no links button at all.
    EXPECT_EQ(open(*partner)->linksButton(), nullptr);
}

TEST_F(ItemWindows, TheToolBarShowsHelpAndCategorizesWithoutLosingTheFocus) {
    // Collects the help requests made while it exists, so they can be compared below.
    const RecordingHelp help;
    const auto window = open(*FetchItem(ada));
    Click(*window, CMD_CONTEXT_HELP);
    EXPECT_THAT(help.requests, ElementsAre("keyword Person"));

    Type(ControlAt(*window, 1), "Augusta");
    ui.when("Categorize", [](ZEBFrameWindow& dialog) { dialog.requestClose(); });
    Click(*window, CMD_CATEGORIZE_PRESSED);
    // The dialog may open after the click has returned, so the focus is checked once its callback
    // has run.
    ASSERT_TRUE(WaitUntil([&] { return ui.isDone(); }));
    EXPECT_EQ(window->focusWidget(), &ControlAt(*window, 1));
}

TEST_F(ItemWindows, TheLinkHandlerLinksASavedRecordOnceAndUnlinksADeletedOne) {
    const auto item = FetchItem(ada);
    ZEBItemSearch linked;
    ui.when<ZEBRecBrowse>(viewItemTitle, [&](ZEBRecBrowse& window) {
        // The second save must not link again: the item still has one link, and the search lists
        // the record once.
        for (int saves = 0; saves < 2; ++saves) ASSERT_EQ(window.save(), RC_OK);
        EXPECT_EQ(item->linkList.count(), 1);
        EXPECT_THAT(linked.recNumList, ElementsAre(window.curRec()->recNum));
        messages.expectMessage("delete", MSG_YES);
        ChooseMenuItem(window, CMD_DELETE);
    });
    // The handler works on this very item and search list, so the links it makes and removes show
    // up in both variables here.
    ViewItem(def(), newItem, {.handler = std::make_shared<ZEBLinkBrowseHandler>(nullptr, *item, &linked)});
    EXPECT_TRUE(item->linkList.isEmpty());
    // After linking and unlinking in memory, the item itself must still be fit to save.
    EXPECT_EQ(item->save(), RC_OK);
}

}  // namespace
