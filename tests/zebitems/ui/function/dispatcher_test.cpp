/*
 * Runs functions by their options, as an icon or a button would, and observes the outcome through
 * the windows and messages they produce. A handler for an expected window is registered before the
 * call to Execute, because it does its work while that call is running. Where one function is
 * started from within another's window, the second handler is registered inside the first, and the
 * view of the outer form is passed along as the place to work on.
 */
#include <QAbstractItemView>
#include <QLineEdit>

#include "tests/support/desktop_fixture.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/function/function_call.h"

namespace {

using Dispatcher = DesktopTest;

// The result is RC_OK even for an unknown, incomplete or cancelled function, so a failure has to
// be recognised by its message or by a window that does not open.
void Execute(const ZEBFunctionOptions& options, ZEBRecView* view = nullptr) {
    EXPECT_EQ(options.executeFunction(view, nullptr, nullptr), RC_OK);
}

TEST_F(Dispatcher, EveryIdIsAFunctionUnlessItIsUnusedOrMakesADataString) {
    // Both ends of a range belong to it: {3, 3} is the single id 3.
    const std::pair<int, int> unknownRanges[] = {{-1, 0},  {3, 3},   {20, 21}, {33, 52},
                                                 {56, 57}, {60, 80}, {82, 82}, {84, 85}};
    // Called with nothing to work on, a function may complain or open a window.
    messages.allow("");
    // With its default interval of 0, the timer fires whenever events are processed. It closes
    // windows that a function opens and waits for, which would otherwise hold up the loop.
    QTimer closer;
    closer.callOnTimeout([this] { CloseAllWindows(main.get()); });
    closer.start();
    bool unknown = false;
    // Replaces the message handler in order to spot one particular text, and answers no to
    // whatever else is asked. It refers to the local variable unknown, so the former handler must
    // be put back before the test ends.
    const auto before = ZEBMsg::setHandler([&](const Message& message) {
        unknown |= message.text == "Unknown function";
        return MSG_NO;
    });
    // Runs from one below 0 up to 85, the end of the last range, and clears the flag each time so
    // that a message counts for the id that caused it.
    for (int id = -1; id <= 85; ++id) {
        unknown = false;
        Execute({id});
        const auto holdsId = [id](const auto& range) { return id >= range.first && id <= range.second; };
        EXPECT_EQ(unknown, std::ranges::any_of(unknownRanges, holdsId)) << "Function " << id;
    }
    ZEBMsg::setHandler(before);
}

TEST_F(Dispatcher, AFunctionThatLacksWhatItNeedsEndsAfterItsCheck) {
    messages.expectCheck("(View != NULL) && (viewNum != 0)");
    // The view number is given, so the missing view is what makes the check fail; the same holds
    // for the additional info below.
    Execute({showSubViewFunction, {.viewNum = 2}});
    messages.expectCheck("(View != NULL) && (additionalInfo != 0)");
    Execute({addSubRecFunction, {.additionalInfo = 1}});

    messages.allow("!= NULL");
    for (const FunctionId id : {viewItemFunction, browseItemsFunction, showDialogFunction}) {
        Execute({id, {.recType = 9999, .itemCmd = firstOrNewItem}});
    }
    // No icon for this folder has been stored, so nothing opens and the main window stays alone.
    Execute({showReportsFolderFunction});
    EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 1u);
}

TEST_F(Dispatcher, AnExceptionCancelsTheFunction) {
    // Swaps in a loader that throws and keeps the old one. The pointer is shared by the whole
    // program, so it must be restored afterwards or later lookups would fail too.
    const auto load = std::exchange(
        ZEBRecDef::loadItemDefFPtr,
        [](RecType, bool) -> std::unique_ptr<ZEBRecDef> { throw std::runtime_error("injected"); });
    messages.expectMessage("A program exception occurred.  This function will be canceled.");
    Execute({viewItemFunction, {.recType = 9999}});
    ZEBRecDef::loadItemDefFPtr = load;
}

TEST_F(Dispatcher, ViewAndBrowseOpenTheRecordsThatTheOptionsName) {
    const RecType note = defineNote();
    const RecNum first = addRecord(note, {"first"})->recNum;
    const RecNum last = addRecord(note, {"last"})->recNum;
    const RecNum memo = addRecord(defineNote("Memo"), {"memo"})->recNum;

    const struct {
        ZEBFunctionOptions options;
        const char* title;
        RecNum shown;
        bool offersNew;
    } cases[] = {
        {{viewItemFunction, {.recType = note, .recNum = first}}, "View Item", first, false},
        {{viewItemFunction, {.recNum = last, .flags = 4}}, "View Item", last, true},
        {{browseItemsFunction, {.recType = note, .itemCmd = lastItem}}, "Browse Items", last, true},
        {{browseItemsFunction, {.itemCmd = lastItem}}, "Browse Items", memo, true},
    };
    for (const auto& row : cases) {
        ui.when<ZEBRecBrowse>(row.title, [&](ZEBRecBrowse& window) {
            EXPECT_EQ(window.curRec()->recNum, row.shown);
            EXPECT_EQ(window.commandButton(CMD_NEW) != nullptr, row.offersNew);
        });
        Execute(row.options);
    }
}

// The second view shows the same record as the form, including text that has not been saved. The
// form is blocked meanwhile.
TEST_F(Dispatcher, ASubViewTakesWhatWasTypedAndHandsItsOwnChangesBack) {
    const RecType note = defineNote();
    const ControlSettings text{CONTROL_TYPE_ENTRY_FIELD, "Text", {20, 300, 200, 24}, 1};
    const RecNum secondView = addView(note, {{text}}, "Second")->recNum;
    const auto typed = [](ZEBRecBrowse& window) {
        return dynamic_cast<QLineEdit&>(firstField(window)).text();
    };

    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& form) {
        Type(firstField(form), "typed");
        ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& sub) {
            EXPECT_TRUE(form.isBlocked());
            EXPECT_EQ(typed(sub), "typed");
            Type(firstField(sub), "changed");
            SendCommand(&sub, CMD_OK);
        });
        Execute({showSubViewFunction, {.viewNum = secondView}}, form.curView());
        // OK in the sub view hands the text back to the form, which then counts as changed.
        EXPECT_EQ(typed(form), "changed");
        EXPECT_TRUE(form.hasRecChanged());
    });
    Execute({viewItemFunction, {.recType = note}});
}

TEST_F(Dispatcher, AddSubRecAddsToTheArrayOfTheFormsRecord) {
    const ControlSettings lines{.controlType = CONTROL_TYPE_SUBITEMLIST,
                                .name = "Lines",
                                .rect = {20, 100, 300, 200},
                                .boundType = FIELD_TYPE_ARRAY,
                                .boundSetting2 = defineNote("Line")};
    // Defines a type whose single field is an array of "Line" records, the type passed as the
    // second bound setting.
    const RecType list = addView(0, {{lines}}, "List")->defNum.asRecNum();

    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& form) {
        ui.when<ZEBRecBrowse>("Browse SubItems", [&](ZEBRecBrowse& sub) {
            // Here the form stays usable while the sub window is open, unlike in the sub view
            // test.
            EXPECT_FALSE(form.isBlocked());
            Type(firstField(sub), "one");
            SendCommand(&sub, CMD_OK);
        });
        // The additional info is the number of the array field, counted from 1 like the array's
        // own entries.
        Execute({addSubRecFunction, {.flags = 1, .additionalInfo = 1}}, form.curView());
        ASSERT_EQ(form.curRec()->arrayField(1)->count(), 1);
        EXPECT_EQ(form.curRec()->arrayField(1)->at(1)->getField(1), "one");
    });
    Execute({viewItemFunction, {.recType = list}});
}

TEST_F(Dispatcher, TheFormsListFollowsASaveWhenTheFlagsAskForIt) {
    const RecType note = defineNote();
    const ControlSettings notes{
        .controlType = CONTROL_TYPE_ITEM_SELECTLIST, .rect = {20, 100, 300, 200}, .linkedType = note};
    const RecType overview = addView(0, {{notes}}, "Overview")->defNum.asRecNum();

    ui.when<ZEBRecBrowse>("Show Window", [&](ZEBRecBrowse& form) {
        // A note is saved in both passes. With flags 0 the list in the form stays empty; with
        // flags 2 it has one row after the save.
        for (const auto& [flags, rows] : {std::pair{0, 0}, {2, 1}}) {
            ui.when<ZEBRecBrowse>("View Item", [](ZEBRecBrowse& window) {
                Type(firstField(window), "Milk");
                Click(window, CMD_SAVE);
            });
            Execute({viewItemFunction, {.recType = note, .flags = flags}}, form.curView());
            EXPECT_EQ(dynamic_cast<QAbstractItemView&>(firstField(form)).model()->rowCount(), rows);
        }
    });
    Execute({showDialogFunction, {.recType = overview}});
}

// The function needs an icon in the main folder that points to the built-in folder. It goes by the
// folder number, since all three icons have the same name.
TEST_F(Dispatcher, TheBuiltInFoldersOpenThroughTheirIconsInTheMainWindow) {
    const std::pair<FunctionId, RecNum> cases[] = {{showNewItemFolderFunction, newItemFolderNum},
                                                   {showFindFolderFunction, findItemFolderNum},
                                                   {showReportsFolderFunction, reportsFolderNum}};
    for (const auto& [function, folderNum] : cases) {
        StoreIcon(mainFolderNum, IconData::forFolder("F", folderNum));
        Execute({function});
        EXPECT_TRUE(AFolderWindow::getFolderWindowIfOpen(folderNum)) << function;
    }
}

TEST_F(Dispatcher, TheLinkedRecordsSearchYieldsOnlyLinksOfItsTypeInLinkOrder) {
    const RecType note = defineNote();
    const RecNum first = addRecord(note)->recNum;
    addRecord(note);
    const RecNum third = addRecord(note)->recNum;
    const auto owner = addRecord(note);
    // The links run third, memo, first. The memo drops out because of its type and the second note
    // because it is not linked; the rest keep the order of the links, although "first" was stored
    // earlier.
    for (const RecNum linked : {third, addRecord(defineNote("Memo"))->recNum, first}) owner->addLink(linked);

    const auto search = MakeLinkedRecordsSearch(note, *owner);
    std::vector<RecNum> found;
    for (const auto& rec : ZEBItemDef::find(note)->records(search.get())) found.push_back(rec->recNum);
    EXPECT_EQ(found, std::vector({third, first}));
}

}  // namespace
