/*
 * Exercises folder windows from the stored icon to the visible one and back. The tests write icons
 * into a folder's record, open or operate the window with mouse, keyboard or commands, then
 * compare the names on show (ShownNames) with the names in the store (IconNames), since the two
 * may differ on purpose. Expected messages and handlers for windows are registered before the
 * action that triggers them, because they are answered while that action is still running.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include "tests/zebitems/ui/folder/folder_fixture.h"
#include "zebitems/model/user/user_item.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/folder_commands.h"
#include "zebitems/ui/folder/user_name_window.h"
#include "zebprog/ui/menu.h"

namespace {

using FolderWindow = DesktopTest;

// Works on its own copy, so the icon data passed in keeps its flags.
IconData Template(IconData icon) {
    icon.setFlag(FOLDER_ICON_TEMPLATE, true);
    return icon;
}

// Twelve icons are stored without a position and one at 60,40. The window must fit the twelve
// around the thirteenth, at a wide and at a narrow width.
TEST_F(FolderWindow, PlacedIconsKeepTheirPlacesAndArrangedOnesAvoidThem) {
    const RecNum folderNum = StoredIcon(StoreFolder(mainFolderNum, "F")).targetNum();
    for (int i = 0; i < 12; ++i) StoreIcon(folderNum, {.name = "arranged"});
    StoreIcon(folderNum, {.name = "placed"}, {60, 40});
    AFolderWindow& window = OpenFolder(*main, "F");
    const AFolderContainer& icons = *window.container();

    // Going from 700 to 300 pixels forces a new arrangement in a window that is already open,
    // which must not push the placed icon aside.
    for (const int width : {700, 300}) {
        window.resize(width, 300);
        Settle();
        // Horizontal and vertical deviation together may be one pixel at most.
        EXPECT_LE((Shown(window, "placed").position - QPoint(60, 40)).manhattanLength(), 1);
        for (int a = 0; a < icons.count(); ++a) {
            const QRect cell = icons.visualRect(icons.item(a)->index());
            // Without this check, icons could pass the overlap test simply by running out of the
            // viewport on the right.
            EXPECT_LT(cell.right(), icons.viewport()->width());
            for (int b = 0; b < a; ++b)
                EXPECT_FALSE(cell.intersects(icons.visualRect(icons.item(b)->index())));
        }
    }
}

TEST_F(FolderWindow, ClosingKeepsThePlacesOfTheWindowAndItsIcons) {
    // With factors other than 1, a conversion applied on saving but not on loading, or the
    // reverse, would change the numbers compared below.
    ZEBSystemInfo::setScaleFactors(2, 0.5);
    StoreIcon(StoredIcon(StoreFolder(mainFolderNum, "F")).targetNum(), {.name = "a"});
    // The first pass has an empty name and keeps the current user, with x = 40; the second
    // switches to Ann and uses x = 80. Positions are thus written and read back under both users.
    for (const auto& [user, x] : {std::pair{"", 40}, {"Ann", 80}}) {
        if (*user) ZEBUserItem::setUser(user);
        AFolderWindow& window = OpenFolder(*main, "F");
        window.setGeometry(x, 50, 420, 310);
        window.container()->moveItem(Shown(window, "a"), {x, 90});
        PressKey(window, Qt::Key_W, Qt::ControlModifier);
        Settle();
        // The old window has to be gone, or the next OpenFolder could find it again and the
        // comparison would prove nothing about stored places.
        ASSERT_FALSE(OpenWindow("F"));

        AFolderWindow& again = OpenFolder(*main, "F");
        EXPECT_EQ(again.geometry(), QRect(x, 50, 420, 310));
        EXPECT_EQ(Shown(again, "a").position, QPoint(x, 90));
        again.requestClose();
        Settle();
    }
}

TEST_F(FolderWindow, AFolderHasOneWindowWhichOutlivesItsIconAndFollowsChanges) {
    const RecNum parentNum = StoredIcon(StoreFolder(mainFolderNum, "Parent")).targetNum();
    const IconRef icon = StoreFolder(parentNum, "Child");
    const RecNum childNum = StoredIcon(icon).targetNum();
    const IconRef removed = StoreIcon(childNum, {.name = "removed"});
    AFolderWindow& parent = OpenFolder(*main, "Parent");
    AFolderWindow& child = OpenFolder(parent, "Child");
    // Opening the same icon a second time must bring no second window: main, Parent and Child make
    // three.
    Open(parent, "Child");
    EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 3u);

    // Takes away both the icon that opened the child and the window that showed that icon. The
    // child window must go on following its folder's record.
    DeleteFolderIcon(icon);
    parent.requestClose();
    Settle();
    DeleteFolderIcon(removed);
    AddNewFolder(childNum, "added");
    EXPECT_EQ(ShownNames(child), QStringList{"added"});
    child.requestClose();
    // Closing must not write an outdated list back: "removed" stays deleted and "added" stays
    // stored.
    EXPECT_EQ(IconNames(childNum), QStringList{"added"});
}

// The second argument of showFolder limits the window to icons of that type. A folder created in
// the window is shown despite the filter, and the hidden "index" icon must still be in the store
// after closing.
TEST_F(FolderWindow, AFilterHidesOtherTypesWithoutLosingThem) {
    StoreIcon(dataFolderNum, IconData::forRecord("user", userType, 0));
    StoreIcon(dataFolderNum, IconData::forRecord("index", indexType, 0));
    ASSERT_EQ(AFolderIcon(IconData::forFolder("Data", dataFolderNum)).showFolder(nullptr, userType), RC_OK);

    auto& window = dynamic_cast<AFolderWindow&>(*OpenWindow("Data"));
    EXPECT_EQ(ShownNames(window), QStringList{"user"});
    Click(window, CMD_NEW_FOLDER);
    EXPECT_EQ(ShownNames(window), QStringList({"user", "Folder"}));
    window.requestClose();
    EXPECT_EQ(IconNames(dataFolderNum), QStringList({"user", "index", "Folder"}));
}

// The three icons fail in different ways: a template is refused with a message, while a folder or
// a record under the absent number 9999 gives RC_NOT_LOADED. The main window remains the one open
// window.
TEST_F(FolderWindow, ATemplateOrAMissingFolderOpensNothing) {
    messages.expectMessage("This icon is a template.  To create a new folder");
    EXPECT_EQ(AFolderIcon(Template(IconData::forFolder("T"))).showFolder(nullptr), RC_REFUSED);
    EXPECT_EQ(AFolderIcon(IconData::forFolder("Missing", 9999)).showFolder(nullptr), RC_NOT_LOADED);
    EXPECT_EQ(AFolderIcon(IconData::forRecord("Missing", userType, 9999)).showItem(nullptr), RC_NOT_LOADED);
    EXPECT_EQ(ShowTemplateFolder(), nullptr);
    EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 1u);
}

// The stored order (right, below, first) differs from the layout, where "first" lies at 10,10. The
// arrow keys go by the layout and end on "below", which has index 1 in the store; that is the
// entry checked after renaming.
TEST_F(FolderWindow, TheKeyboardSelectsRenamesCopiesAndDeletes) {
    StoreIcon(mainFolderNum, {.name = "right"}, {200, 10});
    StoreIcon(mainFolderNum, {.name = "below"}, {200, 130});
    StoreIcon(mainFolderNum, {.name = "first"}, {10, 10});
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_Right, Qt::Key_Down}) PressKey(*main, key);

    // Escape comes first because it must leave "below" untouched; Return then stores "R&D". The
    // ampersand has to survive as plain text, although Qt reads it as a mnemonic mark in some
    // labels.
    for (const auto& [name, key] : {std::pair{"dropped", Qt::Key_Escape}, {"R&D", Qt::Key_Return}}) {
        PressKey(*main, Qt::Key_F2);
        Settle();
        Type(dynamic_cast<QLineEdit&>(*main->focusWidget()), name);
        PressKey(*main, key);
        Settle();
        EXPECT_EQ(IconNames(mainFolderNum)[1], key == Qt::Key_Return ? name : "below");
    }

    // The copy goes to the end of the list and becomes the selected icon, so the deletion below
    // removes the copy and the original "R&D" keeps its place.
    PressKey(*main, Qt::Key_D, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ShownNames(*main), QStringList({"right", "R&D", "first", "R&D"}));
    // Answering no first must leave the icon both stored and selected, otherwise the second press
    // of Delete would have nothing to ask about.
    for (const MsgAnswer answer : {MSG_NO, MSG_YES}) {
        messages.expectMessage("Are you sure you want to delete this icon?", answer);
        PressKey(*main, Qt::Key_Delete);
        Settle();
    }
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"right", "R&D", "first"}));
    EXPECT_FALSE(main->container()->selectedIcon());
    // With nothing selected the command still returns true, and no question is expected.
    EXPECT_TRUE(SendCommand(main.get(), CMD_DELETE_ICON));
}

// Opening the folder has also selected its icon, which is what the delete command works on.
// Window, folder record and icon must all disappear together.
TEST_F(FolderWindow, DeletingAFolderWithItsIconClosesItsWindow) {
    const RecNum folderNum = StoredIcon(StoreFolder(mainFolderNum, "F")).targetNum();
    OpenFolder(*main, "F");
    messages.expectMessage("this icon and the item associated with it?", MSG_YES);
    SendCommand(main.get(), CMD_DELETE_ICON_AND_ITEM);

    EXPECT_FALSE(OpenWindow("F"));
    EXPECT_FALSE(FetchItem(folderNum));
    EXPECT_TRUE(ShownNames(*main).isEmpty());
}

// The question is answered with yes, but deleting the form is then refused because it shows the
// records of an existing type. The icon must stay as well, or the form would remain without its
// icon.
TEST_F(FolderWindow, TheFormOfATypeStaysWithItsIconWhenBothAreToBeDeleted) {
    const RecNum viewNum = FetchItem<AItemDefItem>(defineNote())->viewNum.asRecNum();
    StoreIcon(mainFolderNum, IconData::forRecord("Note form", itemViewType, viewNum));
    Select(*main, "Note form");
    messages.expectMessage("this icon and the item associated with it?", MSG_YES);
    messages.expectMessage("This form shows the records of \"Note\", you can not delete it.");
    SendCommand(main.get(), CMD_DELETE_ICON_AND_ITEM);
    Settle();

    EXPECT_TRUE(FetchItem(viewNum));
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"Note form"}));
    EXPECT_EQ(ShownNames(*main), QStringList({"Note form"}));
}

TEST_F(FolderWindow, ATemplateCannotBeDeleted) {
    StoreIcon(mainFolderNum, Template({.name = "T"}));
    Select(*main, "T");
    // Has to be queued before the command is sent, since the menu is examined while it is open.
    // Closing it at the end lets the test go on.
    QTimer::singleShot(0, [] {
        auto* menu = dynamic_cast<ZEBMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->findItem(CMD_COPY_ICON));
        EXPECT_FALSE(menu->findItem(CMD_DELETE_ICON) || menu->findItem(CMD_DELETE_ICON_AND_ITEM));
        menu->close();
    });
    SendCommand(main.get(), CMD_POPUP_MENU);

    messages.expectMessage("This Icon is a template, you can not delete it.");
    SendCommand(main.get(), CMD_DELETE_ICON);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList{"T"});
}

TEST_F(FolderWindow, AnIconTakesTheNumberAndTitleOfTheRecordSavedThroughIt) {
    const RecType note = defineNote();
    // Prepares the next "View Item" window to be filled in and saved, so it must be called before
    // the step that opens one. The handler runs after this function has returned and therefore
    // holds its own copy of the text.
    const auto saveAs = [&](const ZEBString& text) {
        ui.when<ZEBRecBrowse>("View Item", [text](ZEBRecBrowse& window) {
            Type(firstField(window), text);
            Click(window, CMD_SAVE);
        });
    };
    StoreIcon(mainFolderNum, Template(IconData::forRecord("New Note", note, 0)));
    Select(*main, "New Note");
    saveAs("Milk");
    // The template stays as it is, and the saved record gets a new icon named after its title.
    // That new icon is then the selected one.
    ChooseMenuItem(*main, CMD_NEW_FROM_ICON);
    Settle();
    ASSERT_EQ(ShownNames(*main), QStringList({"New Note", "Milk"}));

    // Copies the "Milk" icon, so "Shopping" points to the same record but carries the flag that
    // keeps its name fixed.
    IconData fixed = *main->container()->selectedIcon();
    fixed.name = "Shopping";
    fixed.setFlag(FOLDER_ICON_NO_REFRESH, true);
    StoreIcon(mainFolderNum, fixed);
    // Saving "Eggs" through "Milk" renames that icon. Saving "Other" through the template changes
    // no icon and adds none. Saving "Tea" through "Shopping" changes the shared record, while both
    // icon names stay, "Eggs" included.
    for (const auto& [icon, text] : {std::pair{"Milk", "Eggs"}, {"New Note", "Other"}, {"Shopping", "Tea"}}) {
        saveAs(text);
        Open(*main, icon);
    }
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"New Note", "Eggs", "Shopping"}));
    EXPECT_EQ(FetchItem(fixed.targetNum())->titleString(), "Tea");
}

TEST_F(FolderWindow, ANewItemFromAFolderIconIsAFolderOfItsOwnAndOpensNoRecordWindow) {
    const IconRef original = StoreFolder(mainFolderNum, "F");
    Select(*main, "F");
    ChooseMenuItem(*main, CMD_NEW_FROM_ICON);
    Settle();
    ASSERT_EQ(ShownNames(*main), QStringList({"F", "F"}));
    const RecNum copied = main->container()->selectedIcon()->targetNum();
    // A copied icon that still pointed to the original folder would show the same name, so the
    // record numbers are compared.
    EXPECT_NE(copied, StoredIcon(original).targetNum());
    EXPECT_TRUE(FetchItem<AFolder>(copied));
    EXPECT_EQ(OpenWindow("View Item"), nullptr);
}

TEST_F(FolderWindow, AWindowMayCloseWhileTheRecordOfOneOfItsIconsIsOpen) {
    const auto note = addRecord(defineNote(), {"Milk"});
    StoreIcon(StoredIcon(StoreFolder(mainFolderNum, "F")).targetNum(), IconData::forRecord(*note));
    // QPointer turns null when the window object is destroyed, which is how the end of the test
    // sees that it is really gone.
    const QPointer<AFolderWindow> window = &OpenFolder(*main, "F");
    // Closes the folder window while the call that opened the record from its icon is still under
    // way. Saving afterwards must reach the record without touching the vanished window.
    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& record) {
        window->requestClose();
        Settle();
        Type(firstField(record), "Eggs");
        Click(record, CMD_SAVE);
    });
    Open(*window, "Milk");
    Settle();
    EXPECT_FALSE(window);
    EXPECT_EQ(FetchItem(note->recNum)->titleString(), "Eggs");
}

TEST_F(FolderWindow, HelpIsTheFoldersOwnAndTheHostHasTheLastWord) {
    RecordingHelp help;
    Click(*main, CMD_CONTEXT_HELP);
    StoreFolder(mainFolderNum, "F");
    ChooseMenuItem(OpenFolder(*main, "F"), CMD_HELP_GENERAL);
    EXPECT_EQ(help.requests, QStringList({"keyword MainFolderHelp", "keyword GeneralFolderHelp"}));

    EXPECT_FALSE(SendCommand(main.get(), CMD_RESTORE_PROGRAM));
    // Both locals are captured by reference, so changing allowed later changes the answer of
    // mayClose. A refused close must return false and leave onClosed uncalled.
    bool allowed = false;
    bool closed = false;
    main->mayClose = [&] { return allowed; };
    main->onClosed = [&] { closed = true; };
    EXPECT_FALSE(main->close() || closed);
    allowed = true;
    EXPECT_TRUE(main->close() && closed);
}

TEST_F(FolderWindow, ThePromptNamesTheUserUnlessItIsCancelled) {
    qunsetenv("USER_ID");
    // Cancel goes first because OK leaves Ann as the current user, which the last check reads.
    for (const CommandId button : {CMD_CANCEL, CMD_OK}) {
        ui.when("Who Are You?", [button](ZEBFrameWindow& window) {
            Type(window, ZEBUserNameWindow::nameEntry, "Ann");
            Click(window, button);
        });
        EXPECT_EQ(ZEBUserItem::setUser({}), button == CMD_OK ? RC_OK : RC_USER_CANCELED);
    }
    EXPECT_EQ(ZEBUserItem::getUserInfo()->name, "Ann");
}

}  // namespace
