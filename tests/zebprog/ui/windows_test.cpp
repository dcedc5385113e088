/*
 * Drives real windows, menus, dialogs and message boxes with simulated clicks and keys, and checks
 * which window hears which command and when. A modal run blocks its caller, so each such test
 * first registers a step, with `ui.when` under the window's title or with a zero timer, and that
 * step runs inside the modal loop and ends it. `Window` notes what it took in `heard`, which the
 * tests compare after the loop has returned. Posted commands arrive only when the event loop
 * turns, hence a `Settle` between a post and its check. The expected messages and failed checks
 * must be announced to `messages` before the action that causes them.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

#include <thread>

#include "tests/support/message_log.h"
#include "tests/support/ui_driver.h"
#include "zebprog/core/program.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/dialog.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/list_box.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/message_boxes.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/static_controls.h"
#include "zebprog/ui/tool_bar.h"

namespace {

using testing::ElementsAre;

// Also the key under which the fixture adds the menu, and the upper bound of the ids that the icon
// test asks `FindPicture` for.
constexpr int windowId = 9000;
constexpr CommandId ping = 9001;
constexpr CommandId pong = 9002;

/// Notes the commands that reach it, and takes `ping` and `pong`.
struct Window : ZEBFrameWindow {
    explicit Window(const ZEBString& title, QWidget* owner = nullptr)
        : ZEBFrameWindow(windowId, owner, title) {
        // Gives `Click(window, ping)` something to hit. `pong` has no button here and is reached
        // through the menu, its shortcut or a direct send.
        setCentralWidget(new ZEBPushButton(InLayout(this, ping), "Ping"));
    }
    bool command(CommandId id) override {
        if (id == ping || id == pong) heard.push_back(id);
        // True means taken. While `stays` is set, CMD_CANCEL is claimed here and never gets to the
        // base class, which is how a window refuses to be closed.
        return id == ping || id == pong || (id == CMD_CANCEL && stays) || ZEBFrameWindow::command(id);
    }
    // Codes go into the same list as command ids, so one comparison can check the order between
    // both kinds, as in pong, 7, ping. The payload is left alone.
    bool customCommand(int code, std::any&) override {
        heard.push_back(code);
        return true;
    }

    std::vector<int> heard;
    bool stays = false;
};

class Windows : public testing::Test {
protected:
    Windows() {
        // Must be in place before a test makes its `Window`, which uses the same id. The Jump
        // submenu starts without items, and a menu handler has to fill it.
        AddMenu(windowId, {{.text = "&File", .items = {{pong, "&Pong", "Ctrl+P"}}},
                           {.id = JUMP_MENU_ID, .text = "&Jump", .isSubmenu = true}});
    }

    // Declared first, so it is built before the log and the driver and destroyed after them.
    ZEBProgram program;
    MessageLog messages;
    UiDriver ui;
};

TEST_F(Windows, TheNewestLivingHandlerIsAskedFirstAndTheWindowLast) {
    Window window("Main");
    window.show();
    QStringList asked;
    auto context = std::make_unique<QObject>();
    // The comma expression notes the call and yields false, so the search goes on to the next
    // handler and in the end to the window.
    AddCommandHandler(&window, &window, [&](CommandId) { return (asked << "old", false); });
    AddCommandHandler(&window, context.get(), [&](CommandId id) { return (asked << "new", id == pong); });

    // `ping` asks new and old, and then the window takes it. `pong` stops at new. Once `context`
    // is gone, the second `pong` asks only old and reaches the window. That makes "new old",
    // "new", "old", and `heard` holds one `ping` and one `pong`.
    Click(window, ping);
    EXPECT_TRUE(SendCommand(&window, pong));
    context.reset();
    EXPECT_TRUE(SendCommand(&window, pong));
    EXPECT_EQ(asked.join(' '), "new old new old");
    EXPECT_THAT(window.heard, ElementsAre(ping, pong));
    // What is sent to a control stays there: a list's Delete must never reach the record.
    EXPECT_FALSE(SendCommand(window.centralWidget(), pong));
}

TEST_F(Windows, PostsFromAWorkerArriveInOrderAndOwnTheirPayload) {
    const auto payload = std::make_shared<int>();
    Window window("Main");
    auto closesFirst = std::make_unique<Window>("Other");
    // Joined at once, so all four posts are waiting before this thread handles the first of them.
    std::thread([&] {
        PostCommand(&window, pong);
        PostCustomCommand(&window, 7, payload);
        PostCustomCommand(closesFirst.get(), 8, payload);
        PostCommand(&window, ping);
    }).join();
    // Destroys a window while a post to it still waits. That post must be dropped without touching
    // the window, and its payload must be released all the same.
    closesFirst.reset();
    {
        // While this object lives, even a turning event loop delivers no posted command. The posts
        // are kept, not lost, and arrive at the next `Settle`.
        const HoldPostedCommands hold;
        Settle();
        EXPECT_TRUE(window.heard.empty());
    }
    Settle();
    EXPECT_THAT(window.heard, ElementsAre(pong, 7, ping));
    // Counts the owners of the payload: back to one means that neither the delivered post nor the
    // dropped one still holds a copy.
    EXPECT_EQ(payload.use_count(), 1);
}

TEST_F(Windows, MenusFillAsTheyOpenAndShareTheirStateWithButtons) {
    Window window("Main");
    window.setToolBar({pong});
    window.addMenuHandler(&window, [](ZEBMenu& menu) {
        // The handler is called for other menus too, so it has to check the id. Clearing first
        // keeps a second opening from listing the item twice.
        if (menu.id() != JUMP_MENU_ID) return;
        menu.clear();
        menu.addItem(ping, "Salt & Pepper");
    });
    window.show();
    // The ampersand comes back as text, unlike the one in "&File", which marks a shortcut letter.
    EXPECT_THAT(MenuTexts(window, JUMP_MENU_ID), ElementsAre("Salt & Pepper"));
    ChooseMenuItem(window, ping);
    PressKey(window, Qt::Key_P, Qt::ControlModifier);
    window.enableCommand(pong, false);
    // The same key as before, but the command is disabled by now, so `heard` holds a single
    // `pong`. The tool bar's button shows the same state.
    PressKey(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_THAT(window.heard, ElementsAre(ping, pong));
    EXPECT_FALSE(window.toolBar()->button(pong)->isEnabled());

    messages.expectCheck("AddAsFirst == FALSE");
    // Passing true trips the check announced above, yet the button is still added, with its
    // command id as its bitmap id.
    EXPECT_EQ(window.toolBar()->addButton(CMD_SAVE, true)->bitmapId(), CMD_SAVE);
    program.showToolBars = false;
    // With tool bars switched off there is none to return, so a caller must be ready for null.
    EXPECT_EQ(window.setToolBar({pong}), nullptr);
}

TEST_F(Windows, AModalWindowBlocksOnlyItsOwner) {
    Window owner("Owner");
    Window bystander("Bystander");
    owner.show();
    bystander.show();
    ui.when("Modal", [&](ZEBFrameWindow& modal) {
        // Both the click and the shortcut aim at the blocked owner, and neither may be heard, now
        // or later.
        Click(owner, ping);
        PressKey(owner, Qt::Key_P, Qt::ControlModifier);
        EXPECT_FALSE(owner.close());
        EXPECT_TRUE(owner.heard.empty());
        Settle();
        Click(bystander, ping);
        // Blocking stops the user's input but loses no posted command: this `pong` is heard before
        // the `ping` of the click that follows the run.
        PostCommand(&owner, pong);
        Settle();
        modal.dismiss(42);
    });
    // The owner is given as a control inside the window, and the block still covers the whole
    // window. The result is the number passed to `dismiss`.
    EXPECT_EQ(Window("Modal", owner.centralWidget()).runModal(), 42);
    Click(owner, ping);
    EXPECT_THAT(owner.heard, ElementsAre(pong, ping));
    EXPECT_THAT(bystander.heard, ElementsAre(ping));
}

TEST_F(Windows, AWindowClosedUnderAnotherFreesItsOwnerWhichLivesUntilItsCommandReturns) {
    // Nothing here deletes the window: closing it does, and the QPointer turns null when that has
    // happened.
    const QPointer<Window> owner = new Window("Owner");
    owner->showModeless();
    AddCommandHandler(owner, owner, [&](CommandId id) {
        if (id != pong) return false;
        // Runs a modal window inside the owner's own command, so the owner's code stays on the
        // stack until both nested loops have ended.
        EXPECT_EQ(Window("First", owner).runModal(), CMD_CANCEL);
        EXPECT_TRUE(owner);
        return true;
    });
    ui.when("First", [&](ZEBFrameWindow& first) {
        ui.when("Second", [&](ZEBFrameWindow& second) {
            // First is closed while Second's loop still runs on top of its own. It must take no
            // more commands and release its owner at once, although its `runModal` cannot return
            // before Second's does.
            EXPECT_TRUE(first.close());
            EXPECT_FALSE(SendCommand(&first, ping));
            EXPECT_FALSE(owner->isBlocked());
            // The close succeeds and the window leaves the list of open windows, but its deletion
            // has to wait, as its `pong` handler has not returned. The check after First's run
            // sees it still alive.
            EXPECT_TRUE(owner->close());
            Settle();
            EXPECT_THAT(ZEBFrameWindow::openWindows(), ElementsAre(&second));
            second.dismiss(CMD_OK);
        });
        EXPECT_EQ(Window("Second").runModal(), CMD_OK);
    });
    SendCommand(owner, pong);
    Settle();
    EXPECT_FALSE(owner);
}

TEST_F(Windows, ClosingAllStopsAtAWindowThatStaysAndOtherwiseEndsEveryRun) {
    Window main("Main");
    main.show();
    // Naming the type hands the step a `Window`, so that `stays` can be reached.
    ui.when<Window>("First", [&](Window& first) {
        ui.when("Second", [&](ZEBFrameWindow&) {
            first.stays = true;
            // Second is closed first, then First refuses, and the closing stops there. The window
            // passed in is not closed in either round.
            EXPECT_FALSE(CloseAllWindows(&main));
            EXPECT_THAT(ZEBFrameWindow::openWindows(), ElementsAre(&first, &main));
            first.stays = false;
            EXPECT_TRUE(CloseAllWindows(&main));
            EXPECT_THAT(ZEBFrameWindow::openWindows(), ElementsAre(&main));
        });
        // No step calls `dismiss`, so this run and the one below return only because
        // `CloseAllWindows` ends them.
        Window("Second", &first).runModal();
    });
    Window("First").runModal();
}

TEST_F(Windows, ARectangleFromALargerScreenIsBroughtIntoSight) {
    Window window("Main");
    const QRect screen = window.screen()->availableGeometry();
    // The first rectangle lies off to the right and above the top, so moving it is enough. The
    // second is larger than an ordinary screen and must be shrunk as well.
    for (const QRect stored : {QRect(9000, -500, 300, 200), QRect(-50, 40, 9000, 9000)}) {
        SetAndVerifyWindowSizeAndPos(&window, stored);
        EXPECT_TRUE(screen.contains(window.geometry()));
    }
    // A rectangle that already fits must be kept exactly.
    SetAndVerifyWindowSizeAndPos(&window, {40, 50, 300, 200});
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 200));
}

TEST_F(Windows, HelpCommandsReachTheHostsHelp) {
    const RecordingHelp help;
    Window window("Main");
    for (const CommandId id : {CMD_HELP_USING, CMD_CONTEXT_HELP, CMD_HELP_KEYS, CMD_HELP_INDEX,
                               CMD_HELP_CONTENTS, CMD_HELP_TUTORIAL, CMD_HELP_PRODUCT_INFO}) {
        SendCommand(&window, id);
    }
    // Pins the numbers in the order of sending: CMD_HELP_USING asks for kind 4, CMD_CONTEXT_HELP
    // for kind 1, CMD_HELP_KEYS for 3, CMD_HELP_INDEX for 0 and CMD_HELP_CONTENTS for 2. The last
    // two commands have requests of their own without a kind.
    EXPECT_EQ(help.requests.join(','), "kind 4,kind 1,kind 3,kind 0,kind 2,tutorial,product info");
}

// Counts up from 9010 to 9016, which stays clear of the 9020 and 9021 that `Settings` uses in its
// rows.
enum ControlId { nameId = 9010, dateId, listId, addId, boxId, innerId, flagId };

// The order of the rows is the Tab order, and a control nested in a row, such as `addId`, follows
// that row's own. Rows whose control a test never creates do no harm.
DialogTemplate Settings() {
    return {.id = 9009,
            .title = "Settings",
            .rows = {{nameId, 9020, "&Name:"},
                     {listId, 9021, "&List:", {{addId, "&Add"}}},
                     {boxId, 0, "Options"},
                     {flagId, 0, "&Flag"}},
            .buttons = OkCancelButtons()};
}

TEST_F(Windows, TabFollowsTheDialogsTableThroughAnEmbeddedWindow) {
    ZEBEntryWindow window(Settings(), nullptr);
    // The controls are made in the reverse of the table's order. Qt's default Tab order is the
    // order of creation, so only following the table gives the expected walk.
    new ZEBCheckBox(InDialog(&window, flagId));
    new ZEBPushButton(InDialog(&window, addId));
    new ZEBListBox(InDialog(&window, listId));
    new ZEBEntryField(InDialog(&window, nameId));
    auto* inner =
        new ZEBEntryWindow({.rows = {{innerId, 0, "Inner:"}}, .buttons = OkCancelButtons()}, &window);
    new ZEBEntryField(InDialog(inner, innerId));
    // The box is the third row, so the inner field comes between `addId` and `flagId`. The inner
    // window's own OK and Cancel do not appear in the walk.
    inner->embedIn(new ZEBGroupBox(InDialog(&window, boxId)));

    ui.when("Settings", [&](ZEBFrameWindow&) {
        for (const int id : std::vector<int>{nameId, listId, addId, innerId, flagId, CMD_OK, CMD_CANCEL}) {
            EXPECT_EQ(WindowId(window.focusWidget()), id);
            PressKey(window, Qt::Key_Tab);
        }
        PressKey(window, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(WindowId(window.focusWidget()), listId);
        // Enter in the embedded field confirms the outer window, which is why the run ends with
        // CMD_OK.
        Type(window, innerId, "\n");
    });
    EXPECT_EQ(DoEntryWindow(window), CMD_OK);
}

TEST_F(Windows, AnEntryWindowStaysOpenOnBadInput) {
    ZEBEntryWindow window(Settings(), nullptr);
    auto* field = new ZEBEntryField(InDialog(&window, nameId), {.type = FIELD_TYPE_TIME});
    ui.when("Settings", [&](ZEBFrameWindow&) {
        messages.expectMessage("\"Name\" is not valid.  Enter a time");
        // The line break acts as Enter and tries to confirm. The refusal must leave the window
        // open and the typed text in place, so that it can be corrected.
        Type(*field, "noonish\n");
        EXPECT_FALSE(window.isDismissed());
        EXPECT_EQ(field->text(), "noonish");
        // Escape leaves without judging the text, which is still not a time.
        PressKey(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isDismissed());
    });
    EXPECT_EQ(DoEntryWindow(window), CMD_CANCEL);
}

TEST_F(Windows, BadInputIsToldWithAnExampleOfWhatTheFieldTakes) {
    ZEBEntryWindow window(Settings(), nullptr);
    auto* field = new ZEBEntryField(InDialog(&window, nameId), {.type = FIELD_TYPE_INT});
    ui.when("Settings", [&](ZEBFrameWindow&) {
        // The label "&Name:" is quoted without its ampersand and colon.
        messages.expectMessage("The text in \"Name\" is not valid.  Enter a whole number such as 1.");
        Type(*field, "forty\n");
        EXPECT_EQ(window.focusWidget(), field);
        PressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(DoEntryWindow(window), CMD_CANCEL);
}

TEST_F(Windows, MessageBoxesGiveTheChosenAnswerAndTheSafeOneOnEscape) {
    InstallWindowHooks();
    const struct {
        MsgStyle style;
        Qt::Key key;
        MsgAnswer expected;
    } cases[] = {
        {MsgStyle::yesNoCancel, Qt::Key_Return, MSG_YES},
        {MsgStyle::yesNoCancel, Qt::Key_Escape, MSG_CANCEL},
        {MsgStyle::yesNo, Qt::Key_Escape, MSG_NO},
        {MsgStyle::warning, Qt::Key_Escape, MSG_OK},
    };
    for (const auto& each : cases) {
        const WaitCursor wait;
        // Fires inside the message box's own loop, since `userMsg` does not return before the box
        // is answered.
        QTimer::singleShot(0, [&each] {
            auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
            // The message holds "<b>", which Qt would take for markup if it were left to guess the
            // format.
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            PressKey(box, each.key);
        });
        EXPECT_EQ(ZEBMsg::userMsg("<b>Sure?", each.style), each.expected);
        // The wait cursor is taken off while the box is open and must be back once it is answered,
        // because `wait` lasts until the end of the round.
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The handler is static state that would outlast the fixture, so it is cleared for the tests
    // that follow.
    WaitCursor::setHandler({});
}

// The box is answered while a window opened from elsewhere still runs its loop inside the box's.
TEST_F(Windows, TheWaitCursorStaysOffWhileTheUserIsAskedEvenOnceAWaitEndsOutOfOrder) {
    InstallWindowHooks();
    Window owner("Owner");
    Window bystander("Bystander");
    owner.show();
    bystander.show();
    std::vector<const QCursor*> seen;
    QTimer::singleShot(0, [&] {
        auto* box = owner.findChild<QMessageBox*>();
        ASSERT_TRUE(box && box->isVisible());
        seen.push_back(QApplication::overrideCursor());
        // Owned by the other window, so its loop runs inside the box's without blocking the box,
        // and the box can be answered from there.
        Window modal("Modal", &bystander);
        QTimer::singleShot(0, [&] {
            PressKey(*box, Qt::Key_Escape);
            Settle();
            EXPECT_FALSE(box && box->isVisible());
            // The box is answered, but `userMsg` cannot return while the inner loop runs, so the
            // wait cursor must still be off.
            seen.push_back(QApplication::overrideCursor());
            modal.dismiss(CMD_OK);
        });
        EXPECT_EQ(modal.runModal(), CMD_OK);
    });
    {
        const WaitCursor work;
        EXPECT_EQ(ZEBMsg::userMsg("Save?", MsgStyle::yesNoCancel, &owner), MSG_CANCEL);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_THAT(seen, ElementsAre(nullptr, nullptr));
    WaitCursor::setHandler({});
}

TEST_F(Windows, AQuestionAboutAWindowBlocksOnlyThatWindowAndKeepsItFromClosing) {
    InstallWindowHooks();
    Window owner("Owner");
    Window bystander("Bystander");
    owner.show();
    bystander.show();
    QTimer::singleShot(0, [&] {
        auto* box = owner.findChild<QMessageBox*>();
        ASSERT_TRUE(box && box->isVisible());
        // A box with an owner is not modal for the whole application, so it has to be found as the
        // owner's child.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        Click(owner, ping);
        EXPECT_FALSE(SendCommand(&owner, pong));
        EXPECT_FALSE(CloseAllWindows(&bystander));
        EXPECT_TRUE(owner.isVisible());
        Click(bystander, ping);
        // The answer comes first: a posted command could open a window over the question.
        PostCommand(&bystander, pong);
        Settle();
        EXPECT_THAT(bystander.heard, ElementsAre(ping));
        PressKey(*box, Qt::Key_Escape);
    });
    EXPECT_EQ(ZEBMsg::userMsg("Save?", MsgStyle::yesNoCancel, &owner), MSG_CANCEL);
    Settle();
    Click(owner, ping);
    // Only the last click counts: neither the click nor the `pong` that the question turned away
    // was saved up for later.
    EXPECT_THAT(owner.heard, ElementsAre(ping));
    EXPECT_THAT(bystander.heard, ElementsAre(ping, pong));
    WaitCursor::setHandler({});
}

TEST_F(Windows, AnIconComesFromItsFileThenFromTheThemeThenIsTheDefault) {
    const QTemporaryDir folder;
    program.dataFolder = folder.path();
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    // PNG contents under an .ico name: loading has to go by what is in the file.
    ASSERT_TRUE(red.save(folder.filePath("notes.ico"), "PNG"));
    EXPECT_EQ(LoadBitmapFile("notes.ico").toImage().pixelColor(8, 8), Qt::red);
    EXPECT_EQ(LoadIconFile("notes.ico").pixmap(16).toImage().pixelColor(8, 8), Qt::red);

    // No such file is in the folder, so the theme is asked, with the name in lower case and
    // without its ending.
    EXPECT_EQ(LoadIconFile("FOLDER.ICO").name(), "folder");
    EXPECT_EQ(LoadIconFile("go-home.ico").name(), "go-home");
    EXPECT_EQ(LoadIconFile("nonesuch.ico").name(), LoadIconFile("default.ico").name());
    // Walks the picture ids below this test's own. An icon that the theme lacks would come back
    // under another name and fail here.
    for (int id = 0; id < windowId; ++id) {
        if (const Picture* picture = FindPicture(id)) {
            EXPECT_EQ(LoadPicture(id).name(), picture->themeIcon);
        }
    }
}

}  // namespace
