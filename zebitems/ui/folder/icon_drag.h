#pragma once

#include <QMimeData>

#include "zebitems/ui/folder/folder_icon.h"

/// The drag type "ZEBFolderIcon". Its contents are the number of the icon's record.
inline constexpr auto iconDragType = "application/x-zebfoldericon";

/// An icon being dragged out of a folder window. Only this process can take it.
class AFolderIconDragItem : public QMimeData {
public:
    explicit AFolderIconDragItem(AFolderIcon icon);

    const AFolderIcon& icon() const { return icon_; }
    /// A template can only be copied.
    Qt::DropActions supportedOperations() const;

private:
    AFolderIcon icon_;
};
