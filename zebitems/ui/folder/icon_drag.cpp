/*
 * Carries icons out of a folder window and takes icons and records dropped on it. startDrag wraps
 * the selected icon in an AFolderIconDragItem. On the receiving side DraggedIcon turns the drag
 * into the icon to store, OperationFor settles copy or move, and FolderBehind finds a folder icon
 * that takes the drop in place of the open folder. Entering decides whether the drag is taken,
 * moving only updates the mark and the operation, and dropping does the storing.
 */
#include "zebitems/ui/folder/icon_drag.h"

#include <QtEvents>

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/folder/drag_source.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebprog/core/messages.h"

namespace {

/// The icon that dropping would store, or nullopt when a folder does not take this drag.
std::optional<AFolderIcon> DraggedIcon(const QMimeData* drag) {
    // The cast reaches the dragged object itself, so the whole icon comes along and not just the
    // record number in its data. Other drags have to be read through DragContents.
    if (const auto* item = dynamic_cast<const AFolderIconDragItem*>(drag)) return item->icon();

    const auto contents = DragContents::from(drag);
    if (!contents || !(contents->isNewFolder() || contents->namesStoredRecord())) return std::nullopt;
    const ZEBString name =
        contents->title.isEmpty() ? "Record #" + ZEBString::number(contents->recNum) : contents->title;
    return AFolderIcon(IconData::forRecord(name, contents->recType, contents->recNum));
}

// A move needs both an icon that permits it and a proposal to move. Anything else, such as a
// record that is not dragged as an icon, is copied.
Qt::DropAction OperationFor(const QDropEvent& event) {
    const auto* item = dynamic_cast<const AFolderIconDragItem*>(event.mimeData());
    const bool mayMove = item && item->supportedOperations().testFlag(Qt::MoveAction);
    return mayMove && event.proposedAction() == Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction;
}

/// The folder that takes what is dropped on this icon, or 0.
RecNum FolderBehind(const std::optional<AFolderIcon>& icon) {
    if (!icon || icon->targetType() != folderType) return 0;
    const bool opens = icon->opensFolder() || icon->functionOptions.functionId == executeItemFunction;
    // An icon whose folder cannot be fetched counts as no target, and the drop then goes to the
    // folder on show.
    return opens && FetchItem<AFolder>(icon->targetNum()) ? icon->targetNum() : 0;
}

}  // namespace

AFolderIconDragItem::AFolderIconDragItem(AFolderIcon icon) : icon_(std::move(icon)) {
    setData(iconDragType, QByteArray::number(icon_.targetNum()));
}

Qt::DropActions AFolderIconDragItem::supportedOperations() const {
    return icon_.isTemplate() ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction;
}

void AFolderContainer::startDrag(Qt::DropActions) {
    const auto icon = selectedIcon();
    if (!icon) return;
    auto item = std::make_unique<AFolderIconDragItem>(*icon);
    // Read before the item is handed over to RunDrag, after which the pointer here is empty.
    const Qt::DropActions operations = item->supportedOperations();
    // The target takes a moved icon out of this folder, in the transaction that stores it there.
    RunDrag(this, std::move(item), icon->picture(), operations,
            icon->isTemplate() ? Qt::CopyAction : Qt::MoveAction);
}

void AFolderContainer::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(OperationFor(*event));
    event->setAccepted(folder() && DraggedIcon(event->mimeData()));
}

void AFolderContainer::dragMoveEvent(QDragMoveEvent* event) {
    const IconItem* target = itemAt(event->position().toPoint());
    setDropTarget(FolderBehind(iconOf(target)) ? target : nullptr);
    startAutoScroll();
    event->setDropAction(OperationFor(*event));
    // Accepted without a check, because moves only follow an enter event that was accepted.
    event->accept();
}

void AFolderContainer::dragLeaveEvent(QDragLeaveEvent*) {
    setDropTarget(nullptr);
    stopAutoScroll();
}

void AFolderContainer::dropEvent(QDropEvent* event) {
    setDropTarget(nullptr);
    stopAutoScroll();
    // Refused from the start, so that every early return below leaves the drop refused. Only the
    // end of the method accepts it.
    event->ignore();
    const auto icon = DraggedIcon(event->mimeData());
    if (!icon || !folder()) return;

    const QPoint point = event->position().toPoint();
    const auto target = iconOf(itemAt(point));
    const RecNum behind = FolderBehind(target);
    // An icon dropped on itself stays as it is.
    if (behind && target->ref() == icon->ref()) return;

    const Qt::DropAction operation = OperationFor(*event);
    IconId newId = 0;
    const RecNum destination = behind ? behind : folderNum();
    // Within another folder the mouse position means nothing, so the default options are used. In
    // the open folder the icon lands under the mouse, and newId receives its id for the selection
    // below.
    const AddIconOptions place = behind ? AddIconOptions{} : AddIconOptions{positionUnder(point), &newId};
    ResultCode result = RC_OK;
    if (operation == Qt::CopyAction) {
        result = AddToFolder(destination, *icon, place);
    } else if (icon->ref().folderNum != destination) {
        result = MoveFolderIcon(icon->ref(), destination, place);
    } else if (IconItem* shown = findItem(icon->ref().iconId); shown && !behind) {
        // A move within the open folder makes no new icon. The shown one is shifted, result stays
        // RC_OK and newId stays 0.
        moveItem(*shown, place.position);
    }

    if (result == RC_REFUSED) {
        ZEBMsg::userMsg("A folder can not be moved into itself.", MsgStyle::warning, this);
    }
    if (result != RC_OK) return;
    if (newId) selectIcon(newId);
    event->setDropAction(operation);
    event->accept();
}
