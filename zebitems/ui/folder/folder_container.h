#pragma once

#include <optional>
#include <set>

#include "zebitems/model/folder/folder_layout.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/folder/icon_view.h"
#include "zebprog/ui/control.h"

inline constexpr int FOLDER_CONTAINER_ID = 5112;

/// The icons of a folder record. The record says which icons there are and what they do; the container adds
/// only where they lie now. It posts CMD_EXECUTE_ICON_FUNCTION to its window when one is opened.
class AFolderContainer : public ControlOf<IconView> {
public:
    explicit AFolderContainer(QWidget* window);

    /// Null until loadItems().
    const AFolder* folder() const { return folder_.get(); }
    RecNum folderNum() const { return folder_ ? folder_->recNum : 0; }
    /// Shows this folder, or a newer copy of the one shown. Icons that are shown already keep their places.
    ResultCode loadItems(RecPtr<AFolder> folder);

    /// Nullopt for null.
    std::optional<AFolderIcon> iconOf(const IconItem* shown) const;
    std::optional<AFolderIcon> selectedIcon() const { return iconOf(selectedItem()); }
    /// Selects an icon and scrolls to it, showing it even when the folder's filter would not.
    void selectIcon(IconId id);
    std::map<IconId, QPoint> iconPositions() const;

    // These act on the selected icon, and do nothing without one.
    void beginRename();
    /// Shows its menu at a point of the screen, or without one at the icon.
    void showIconMenu(std::optional<QPoint> where = {});

    /// Stores a name that is still being typed.
    void finishEditing() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Defined with the drag item.
    void startDrag(Qt::DropActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isShown(const AFolderSubItem& icon) const;
    void showIcons();
    void rename(const IconItem* shown, const ZEBString& name);

    RecPtr<AFolder> folder_;
    std::set<IconId> unfiltered_;
};
