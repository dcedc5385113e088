#pragma once

#include <QRect>

#include <map>

#include "zebitems/model/folder/folder.h"

/// Where a folder's window and icons lie, in pixels.
struct FolderLayout {
    /// Empty when it was never stored.
    QRect window;
    /// An icon without an entry, or at (0, 0), is left to be arranged.
    std::map<IconId, QPoint> icons;
};

/// The current user's layout of the folder or, without a user, the folder's own.
FolderLayout LoadFolderLayout(const AFolder& folder);

/// Stores a layout where LoadFolderLayout() finds it. It adds and removes no icons, so those that came or
/// went since the layout was taken are left as they are.
///
/// For a single user with no name, the icons that the layout covers get new ids. Otherwise ids never change,
/// because the users' layouts refer to them.
ResultCode SaveFolderLayout(RecNum folderNum, const FolderLayout& layout);
