// What the user can do to a select list: its pop-up menu and commands, and drag and drop.

#include <QContextMenuEvent>
#include <QDropEvent>

#include "zebitems/model/folder/drag_contents.h"
#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/drag_source.h"
#include "zebitems/ui/select/rename_heading_window.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/help.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/message_boxes.h"
#include "zebprog/ui/rec_view.h"

namespace {

// A row at the top level has no parent, which here means that it lies in the main folder.
RecNum FolderOf(const ZEBContainerObject* row) {
    return row ? row->recNum : mainFolderNum;
}

}  // namespace

bool ZEBItemSelectList::command(CommandId id) {
    switch (id) {
        case CMD_DELETE: removeSelectedLink(); return true;
        case CMD_RENAME_FOLDER_HEADING: renameSelectedFolder(); return true;
        case CMD_RELOAD_LIST:
            if (options_ & LIST_CONTENTS) {
                // Forced, because an unchanged search would otherwise return early and records
                // changed since the last load would not show.
                reloadForViewSearch(true);
            } else {
                reload();
            }
            // The result is false even though the list has reloaded, unlike for the two commands
            // above.
            return false;
        default: return false;
    }
}

// One press of the help key arrives twice, first as ShortcutOverride and then as KeyPress. Both
// are accepted, but only the second opens the help, so it opens once.
bool ZEBItemSelectList::event(QEvent* event) {
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents)) {
        return ZEBRecContainer::event(event);
    }
    // Accepting the override keeps the key from the window's Help menu.
    event->accept();
    if (event->type() == QEvent::KeyPress) ShowHelp(HelpKind::general);
    return true;
}

void ZEBItemSelectList::contextMenuEvent(QContextMenuEvent* event) {
    // The menu acts on the selection, so a right click first selects the row under the pointer.
    // From the keyboard, or on an empty spot, the earlier selection stays.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (const auto* object = objectAt(event->pos())) selectObject(*object);
    }
    const auto menu = ZEBMenu::load(showsLinks() ? LINK_LIST_MENU_ID : SELECT_LIST_MENU_ID, this);
    const ZEBContainerObject* selected = getFirstSelected();
    // The item is looked up because the two menus differ. It is enabled under nearly the same
    // conditions that removeSelectedLink() tests again, since the command can also come without
    // the menu.
    if (QAction* item = menu->findItem(CMD_DELETE))
        item->setEnabled(selected && isLinkedTo(selected->recNum) && !linksLocked_);
    if (QAction* item = menu->findItem(CMD_RENAME_FOLDER_HEADING)) {
        item->setVisible(kind_ == contentsControlId);
        item->setEnabled(isFolderRow(selected));
    }
    menu->exec(event->globalPos());
}

bool ZEBItemSelectList::isLinkedTo(RecNum number) const {
    const auto leadsThere = [number](const ZEBLinkSubItem& link) { return link.linkedRecNum == number; };
    return linkList() && linkList()->findIf(leadsThere);
}

ResultCode ZEBItemSelectList::removeSelectedLink() {
    ZEBContainerObject* object = getFirstSelected();
    if (!object) return RC_OK;
    // A locked list still leaves the decision to its view: the removal goes on if the view does
    // not refuse the change.
    if (linksLocked_ && view() && view()->refusesChange()) return RC_REFUSED;
    if (!isLinkedTo(object->recNum)) {
        MessageBeep();
        return RC_NO_LINK_RECORD;
    }
    const ResultCode result = linkList()->removeLink(object->recNum, BackLink::remove);
    // The row goes only once the link is gone, so a failed removal leaves the list matching the
    // record.
    if (Check(result == RC_OK, "Result == RC_OK")) removeRecObject(*object);
    return result;
}

ResultCode ZEBItemSelectList::addLinkTo(RecNum number) {
    if (!linkList()) return RC_REFUSED;
    if (linksLocked_ && view() && view()->refusesChange()) return RC_REFUSED;
    // Fetched before the link is made, so a number without a record never gets into the link list.
    // The same record then supplies the new row.
    const auto rec = FetchItem(number);
    if (!Check(rec, "LinkedRec != NULL")) return RC_NOT_FOUND;
    const ResultCode result = linkList()->addLink(number);
    if (result == RC_OK) selectObject(*addLinkedRecord(*rec));
    return result;
}

bool ZEBItemSelectList::isFolderRow(const ZEBContainerObject* object) const {
    return kind_ == contentsControlId && object && !object->isHeading() &&
           AsListObject(*object).type == folderType;
}

void ZEBItemSelectList::renameSelectedFolder() {
    const ZEBContainerObject* selected = getFirstSelected();
    if (!isFolderRow(selected) || selected->recNum == mainFolderNum) {
        if (selected) MessageBeep();
        return;
    }
    // Both numbers are copied before the dialog opens. Nothing after it uses the row pointer,
    // which a reload in the meantime would leave dangling.
    const RecNum folder = selected->recNum;
    const RecNum parentFolder = FolderOf(selected->parent());
    ZEBRenameHeadingWindow window(this, selected->text);
    if (DoEntryWindow(window) != CMD_OK || RenameFolderIcon(folder, window.name(), parentFolder) != RC_OK)
        return;

    // Every path to the parent folder shows the icon.
    const auto showsIcon = [&](const ZEBContainerObject& row) {
        // The name belongs to the icon in one parent, so both numbers must match. If folder 12 has
        // icons in folders 3 and 4, renaming it under 3 changes each row of 12 below 3 and none
        // below 4.
        return row.recNum == folder && FolderOf(row.parent()) == parentFolder;
    };
    for (ZEBContainerObject* row : findObjects(showsIcon)) setObjectText(*row, window.name());
}

ResultCode ZEBItemSelectList::addNewFolder(ZEBContainerObject* parent) {
    // On a record's row, the folder meant is the one that the record lies in.
    while (parent && !isFolderRow(parent)) parent = parent->parent();
    const ZEBString name = "New Folder";
    const RecNum parentFolder = FolderOf(parent);

    // One step makes the folder and its icon, so a full parent leaves no folder that nothing leads to.
    IconId iconId = 0;
    const ResultCode result = AddToFolder(parentFolder, IconData::forFolder(name), {.newId = &iconId});
    if (result != RC_OK) return result;
    // AddToFolder() reports the icon's id, not the new folder's number, so the parent is read
    // again to find the icon and the folder it leads to.
    const auto stored = FetchItem<AFolder>(parentFolder);
    const AFolderSubItem* icon = stored ? stored->findIcon(iconId) : nullptr;
    if (!icon) return RC_NO_ICON_SUBRECORD;

    // Selected before the rename is posted, because that command works on whatever row is
    // selected.
    selectObject(*addObject(ZEBSelectListObject::forFolder(icon->targetNum(), name), parent));
    PostCommand(this, CMD_RENAME_FOLDER_HEADING);
    return RC_OK;
}

void ZEBItemSelectList::startDrag(Qt::DropActions) {
    const ZEBSelectListObject* object = selectedObject();
    // A sub-record's row carries a number that is not a stored record's, so it can't be dragged as
    // one.
    if (!object || object->arrayField != 0) return;
    const auto rec = FetchItem(object->recNum);
    if (!rec) return;

    const DragContents contents{rec->recNum, rec->recType(),
                                isFolderRow(object) ? object->text : rec->titleString()};
    RunDrag(this, std::make_unique<ZEBRecDragItem>(contents), iconOfType(object->type));
}

bool ZEBItemSelectList::acceptsDrop(const QDropEvent& event) const {
    // A row that slips under the pointer must not link its record again or make a folder.
    if (event.source() == this) return false;
    const auto contents = DragContents::from(event.mimeData());
    if (!contents) return false;
    // The folder tree takes any readable drag, since a drop there only makes a new folder. A list
    // of links needs its record, an unlocked state and a dragged record that is stored.
    return kind_ == contentsControlId || (linkList() && !linksLocked_ && contents->namesStoredRecord());
}

void ZEBItemSelectList::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void ZEBItemSelectList::dragMoveEvent(QDragMoveEvent* event) {
    // Copy is forced because a drop adds a link or a folder and the source must keep what was
    // dragged.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(acceptsDrop(*event));
    if (!event->isAccepted() || kind_ != contentsControlId) return;
    // The selection shows which folder the new one will go into.
    setCurrentIndex(indexAt(event->position().toPoint()));
}

void ZEBItemSelectList::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(acceptsDrop(*event));
    if (!event->isAccepted()) return;
    if (kind_ == contentsControlId) {
        // The dragged record is not used here: the drop only tells where the new folder goes, and
        // an empty spot means the main folder.
        addNewFolder(objectAt(event->position().toPoint()));
    } else {
        // acceptsDrop() has just read contents from the same data, so the result is not empty
        // here.
        addLinkTo(DragContents::from(event->mimeData())->recNum);
    }
}
