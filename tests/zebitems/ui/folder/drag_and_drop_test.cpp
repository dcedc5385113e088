/*
 * Checks what a folder window does with things dragged onto it: its own icons, icons of another
 * window, records, a new folder and data that it cannot use. `Dragging` makes the drag data from
 * an icon on show, and `Drop` plays the drag through Qt events and returns the action taken. The
 * tests then compare the icons shown in the windows with those stored in the folders, since both
 * have to change together or not at all.
 */
#include <QtEvents>

#include "tests/zebitems/ui/folder/folder_fixture.h"
#include "zebitems/model/folder/drag_contents.h"
#include "zebitems/ui/folder/icon_drag.h"

namespace {

using FolderDrop = DesktopTest;

constexpr QPoint background(300, 100);

/// The action that the window took, or Qt::IgnoreAction.
Qt::DropAction Drop(AFolderWindow& window, const QMimeData& drag, QPoint point,
                    Qt::KeyboardModifiers keys = Qt::ShiftModifier) {
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // The drop is sent only after the enter event was accepted, as in a real drag, so a refusal at
    // either stage gives Qt::IgnoreAction. Both actions are offered and the window chooses between
    // them, guided by the keys: Shift for a move, Control for a copy.
    QDragEnterEvent enter(point, offered, &drag, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window.container()->viewport(), &enter);
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    QDropEvent drop(point, offered, &drag, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window.container()->viewport(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

AFolderIconDragItem Dragging(const AFolderWindow& window, const ZEBString& name) {
    return AFolderIconDragItem(*window.container()->iconOf(&Shown(window, name)));
}

TEST_F(FolderDrop, AnIconMovesWithinItsWindowOrToAnotherAndControlCopiesIt) {
    const RecNum folderNum = StoredIcon(StoreFolder(mainFolderNum, "F")).targetNum();
    StoreIcon(mainFolderNum, IconData::forRecord("a", userType, 0));
    StoreIcon(mainFolderNum, IconData::forRecord("b", userType, 0));

    // An icon that is no folder takes nothing in.
    const QPoint onB = PointOn(*main, "b");
    EXPECT_EQ(Drop(*main, Dragging(*main, "a"), onB), Qt::MoveAction);
    EXPECT_EQ(PointOn(*main, "a"), onB);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"F", "a", "b"}));

    AFolderWindow& other = OpenFolder(*main, "F");
    EXPECT_EQ(Drop(other, Dragging(*main, "a"), background), Qt::MoveAction);
    // One pixel of difference is allowed between the drop point and the icon's place.
    EXPECT_LE((PointOn(other, "a") - background).manhattanLength(), 1);
    // The target is the icon of F, so the copy goes into that folder, and the folder's open window
    // has to show it too.
    EXPECT_EQ(Drop(*main, Dragging(*main, "b"), PointOn(*main, "F"), Qt::ControlModifier), Qt::CopyAction);

    EXPECT_EQ(ShownNames(*main), QStringList({"F", "b"}));
    EXPECT_EQ(ShownNames(other), QStringList({"a", "b"}));
    EXPECT_EQ(IconNames(folderNum), QStringList({"a", "b"}));
}

TEST_F(FolderDrop, ATemplateIsOnlyCopiedAndItsCopyIsARealFolder) {
    IconData pattern = IconData::forFolder("T");
    pattern.setFlag(FOLDER_ICON_TEMPLATE, true);
    StoreIcon(mainFolderNum, pattern);

    // Shift asks for a move, yet the template is copied and stays. The copy is left selected, and
    // its target can be fetched as a folder record.
    EXPECT_EQ(Drop(*main, Dragging(*main, "T"), background), Qt::CopyAction);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"T", "T"}));
    EXPECT_TRUE(FetchItem<AFolder>(main->container()->selectedIcon()->targetNum()));
}

TEST_F(FolderDrop, AnIconThatCannotGoThereStaysWhereItWas) {
    StoreFolder(mainFolderNum, "F");
    StoreIcon(mainFolderNum, IconData::forFolder("Full", dataFolderNum));
    FillFolder(dataFolderNum);
    AFolderWindow& own = OpenFolder(*main, "F");
    const QPoint place = PointOn(*main, "F");

    // Five pixels away the icon would land on itself, so the drop is ignored without a message.
    EXPECT_EQ(Drop(*main, Dragging(*main, "F"), place + QPoint(5, 5)), Qt::IgnoreAction);
    messages.expectMessage("can not be moved into itself");
    EXPECT_EQ(Drop(own, Dragging(*main, "F"), background), Qt::IgnoreAction);
    messages.expectMessage("This folder is full");
    EXPECT_EQ(Drop(*main, Dragging(*main, "F"), PointOn(*main, "Full")), Qt::IgnoreAction);

    EXPECT_EQ(PointOn(*main, "F"), place);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"F", "Full"}));
    EXPECT_TRUE(ShownNames(own).isEmpty());
}

TEST_F(FolderDrop, ARecordBecomesAnIconAndWhatNamesNoRecordIsRefused) {
    const RecType note = defineNote();
    const RecNum number = addRecord(note)->recNum;
    // The empty name is replaced by one made from the record number.
    EXPECT_EQ(Drop(*main, ZEBRecDragItem({number, note, ""}), background), Qt::CopyAction);
    const ZEBString name = "Record #" + ZEBString::number(number);
    EXPECT_TRUE(main->container()->selectedIcon()->iconData() == IconData::forRecord(name, note, number));
    EXPECT_EQ(Drop(*main, ZEBNewFolderDragItem(), {100, 100}), Qt::CopyAction);

    // Four drags to refuse: record data that is not well formed, plain text, a record number of 0
    // and a number that no record has. The list of names at the end shows that none of them left
    // an icon behind.
    QMimeData malformed;
    malformed.setData(recDragType, "12abc");
    QMimeData text;
    text.setText("hello");
    const ZEBRecDragItem unsaved({0, note, "x"});
    const ZEBRecDragItem missing({9999, note, "x"});
    for (const QMimeData* drag :
         std::initializer_list<const QMimeData*>{&malformed, &text, &unsaved, &missing}) {
        EXPECT_EQ(Drop(*main, *drag, {20, 20}), Qt::IgnoreAction);
    }
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({name, "New Folder"}));
}

}  // namespace
