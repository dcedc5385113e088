/*
 * Drives the jump menu, the window menu and the startup folder through a real main window. SetUp
 * hooks a command handler into that window, so an icon built by marker leaves its number in
 * commands once its command arrives. A test stores icons in a folder, then runs them by menu id or
 * by name. It calls Settle before it reads commands, because an action may still be waiting when
 * the call that started it returns.
 */
#include "tests/support/desktop_fixture.h"

namespace {

class JumpList : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // Command 9002 is recorded as 2. Lower ids, such as the menu's own 5602, get false and
        // leave no trace in commands.
        AddCommandHandler(main.get(), main.get(), [this](CommandId id) {
            if (id >= firstTestCommand) commands.push_back(id - firstTestCommand);
            return id >= firstTestCommand;
        });
    }

    /// An icon that adds `number` to `commands` when it runs.
    static IconData marker(const ZEBString& name, int number) {
        return {name, {internalCommandFunction, {.itemCmd = firstTestCommand + number}}};
    }

    static constexpr CommandId firstTestCommand = 9000;
    std::vector<int> commands;
};

TEST_F(JumpList, ListsAndRunsItsIconsByTheirNamesAsTheyStand) {
    EXPECT_EQ(MenuTexts(*main, JUMP_MENU_ID), QStringList{"Main Folder"});
    StoreIcon(jumpListFolderNum, marker("R&D", 1));
    StoreIcon(jumpListFolderNum, marker("\"Quoted\"", 2));
    StoreIcon(jumpListFolderNum, marker("main folder", 3));
    EXPECT_EQ(MenuTexts(*main, JUMP_MENU_ID),
              QStringList({"Main Folder", "R&D", "\"Quoted\"", "main folder"}));

    // Main Folder holds 5601, so 5602 and 5603 run markers 1 and 2. Entry 5604 does not run marker
    // 3: its name, compared without regard to case, is first met in Main Folder.
    for (const CommandId id : {5602, 5603, 5604}) ChooseMenuItem(*main, id);
    EXPECT_EQ(ExecuteJumpListAction("\"r&d\""), RC_OK);
    EXPECT_EQ(ExecuteJumpListAction("\"\""), RC_NOT_FOUND);
    EXPECT_EQ(ExecuteJumpListAction("RD"), RC_END);
    Settle();
    EXPECT_EQ(commands, std::vector({1, 2, 1}));

    FillFolder(jumpListFolderNum);
    // A full folder gives 98 entries, ids 5601 to 5698, with Main Folder among them.
    EXPECT_EQ(MenuTexts(*main, JUMP_MENU_ID).size(), 5698 - 5600);
}

TEST_F(JumpList, AFolderOpensAsItsWindowWhichTheWindowListBringsForward) {
    StoreIcon(jumpListFolderNum, IconData::forFolder("Q&A", dataFolderNum));
    ExecuteJumpListAction("Q&A");
    Settle();
    ZEBFrameWindow* opened = AFolderWindow::getFolderWindowIfOpen(dataFolderNum);
    ASSERT_TRUE(opened);
    EXPECT_EQ(MenuTexts(*opened, WINDOW_MENU_ID), QStringList({"Main Folder", "Q&A"}));

    // Window entries count from 5701 in list order, so 5701 is Main Folder and 5702 is Q&A.
    ChooseMenuItem(*opened, 5701);
    EXPECT_TRUE(WaitUntil([&] { return main->isActiveWindow(); }));
    ChooseMenuItem(*main, 5702);
    EXPECT_TRUE(WaitUntil([&] { return opened->isActiveWindow(); }));
}

TEST_F(JumpList, WindowsAreListedAndFoundFromTheFrontmostBack) {
    ZEBFrameWindow older(0, nullptr, "Twin");
    ZEBFrameWindow other(0, nullptr, "Other");
    ZEBFrameWindow newer(0, nullptr, "Twin");
    const auto bringForward = [](ZEBFrameWindow& window, bool byUser) {
        byUser ? window.activateWindow() : window.activate();
        ASSERT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
    };
    // Activated in this order, newer ends up in front, which decides between the two windows
    // called Twin.
    for (ZEBFrameWindow* window : {&older, &other, &newer}) bringForward(*window, false);
    EXPECT_EQ(GetWindowIfOpen(nullptr, "Twin"), &newer);

    bringForward(older, false);
    EXPECT_EQ(MenuTexts(*main, WINDOW_MENU_ID), QStringList({"Main Folder", "Twin", "Twin", "Other"}));
    EXPECT_EQ(GetWindowIfOpen(nullptr, "Twin"), &older);
    // The window manager raises a window that the user clicks.
    bringForward(other, true);
    EXPECT_EQ(MenuTexts(*main, WINDOW_MENU_ID), QStringList({"Main Folder", "Other", "Twin", "Twin"}));
    // Either entry of a title brings forward the frontmost window that bears it.
    ChooseMenuItem(*main, 5704);
    EXPECT_TRUE(WaitUntil([&] { return older.isActiveWindow(); }));
}

TEST_F(JumpList, AShowWindowThatIsOpenIsNotOpenedAgain) {
    const RecType note = defineNote();
    const ZEBFunctionOptions other{showDialogFunction, {.recType = defineNote("Memo")}};
    StoreIcon(jumpListFolderNum, {"Notes", {showDialogFunction, {.recType = note}}});
    ui.when("Show Window", [&](ZEBFrameWindow& window) {
        ChooseMenuItem(window, 5602);
        Settle();
        // The two windows are the main one and the Show Window already open. The lookup below also
        // compares the record type, so the same function for Memo finds nothing.
        EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 2u);
        EXPECT_EQ(GetWindowIfOpen(&other), nullptr);
    });
    ExecuteJumpListAction("Notes");
    EXPECT_TRUE(WaitUntil([&] { return ui.isDone(); }));
}

TEST_F(JumpList, StartUpActionsRunLaterAndInOrder) {
    // The icons share one name and are stored as 3, 1, 2, so neither name nor number could produce
    // the expected order by sorting.
    for (const int number : {3, 1, 2}) StoreIcon(startupFolderNum, marker("x", number));
    ExecuteStartupFolderActions();
    EXPECT_TRUE(commands.empty());
    Settle();
    EXPECT_EQ(commands, std::vector({3, 1, 2}));
}

}  // namespace
