#include "zebitems/ui/folder/folder_container.h"

#include <QContextMenuEvent>

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/folder_commands.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/menu.h"

AFolderContainer::AFolderContainer(QWidget* window) : ControlOf(InLayout(window, FOLDER_CONTAINER_ID)) {
    setAccessibleName("Icons");
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    onOpen = [window] { PostCommand(window, CMD_EXECUTE_ICON_FUNCTION); };
    delegate().onRename = [this](const QModelIndex& index, const QString& text) {
        rename(item(index.row()), text);
    };
}

ResultCode AFolderContainer::loadItems(RecPtr<AFolder> folder) {
    if (!Check(folder, "folderItem != NULL")) return RC_NOT_LOADED;
    folder_ = std::move(folder);
    showIcons();
    return RC_OK;
}

bool AFolderContainer::isShown(const AFolderSubItem& icon) const {
    const RecType filter = folder_->filterType;
    return filter == 0 || icon.targetType() == filter || unfiltered_.contains(icon.id());
}

void AFolderContainer::showIcons() {
    for (int row = count() - 1; row >= 0; --row) {
        if (folder_->findIcon(item(row)->key)) continue;
        // Otherwise the selection would pass to a neighbour, which the next command would then hit.
        if (item(row) == selectedItem()) selectionModel()->clear();
        removeItem(*item(row));
    }

    FolderLayout stored = LoadFolderLayout(*folder_);
    for (const AFolderSubItem& icon : folder_->icons) {
        IconItem* shown = findItem(icon.id());
        if (!shown && isShown(icon)) shown = addItem(icon.id(), stored.icons[icon.id()]);
        // A change to the item would overwrite a name that is being typed.
        if (!shown || (state() == EditingState && shown->index() == currentIndex())) continue;
        shown->setText(icon.name);
        shown->setIcon(AFolderIcon(icon).picture());
    }
    arrangeIcons();
}

std::optional<AFolderIcon> AFolderContainer::iconOf(const IconItem* shown) const {
    const AFolderSubItem* icon = shown && folder_ ? folder_->findIcon(shown->key) : nullptr;
    if (!icon) return std::nullopt;
    return AFolderIcon(*icon, {folderNum(), icon->id()});
}

void AFolderContainer::selectIcon(IconId id) {
    if (!findItem(id) && folder_) {
        unfiltered_.insert(id);
        showIcons();
    }
    if (const IconItem* shown = findItem(id)) {
        setCurrentIndex(shown->index());
        scrollTo(shown->index());
    }
}

std::map<IconId, QPoint> AFolderContainer::iconPositions() const {
    std::map<IconId, QPoint> positions;
    for (int row = 0; row < count(); ++row) positions[item(row)->key] = item(row)->position;
    return positions;
}

void AFolderContainer::beginRename() {
    const IconItem* shown = selectedItem();
    if (!shown) return;
    scrollTo(shown->index());
    edit(shown->index());
}

void AFolderContainer::finishEditing() {
    QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void AFolderContainer::rename(const IconItem* shown, const ZEBString& name) {
    const auto icon = iconOf(shown);
    if (!icon) return;
    const auto setName = [&](IconData& stored) { stored.name = name; };
    if (SaveUpdatedFolderIcon(icon->ref(), setName) != RC_OK) return;
    if (IconItem* renamed = findItem(icon->ref().iconId)) renamed->setText(name);
}

void AFolderContainer::showIconMenu(std::optional<QPoint> where) {
    const auto icon = selectedIcon();
    if (!icon) return;
    const ZEBFrameWindow::KeepAlive keep(this);
    const auto menu = ZEBMenu::load(ICON_MENU_ID, window());
    if (icon->isTemplate()) {
        menu->removeItem(CMD_DELETE_ICON);
        menu->removeItem(CMD_DELETE_ICON_AND_ITEM);
    }
    if (!where) {
        scrollTo(selectedItem()->index());
        where = viewport()->mapToGlobal(visualRect(selectedItem()->index()).center());
    }
    menu->exec(*where);
}

void AFolderContainer::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) return showIconMenu();
    if (const IconItem* shown = itemAt(event->pos())) {
        setCurrentIndex(shown->index());
        showIconMenu(event->globalPos());
    }
}
