#pragma once

#include <functional>

#include "zebitems/model/folder/folder.h"

class AItemDefItem;
class AItemViewItem;

// Each function here changes the folder as it is stored now, in one transaction, and keeps the current user's
// layout in step. Open folder windows follow by themselves. A missing folder fails a check and answers
// RC_NOT_LOADED; a full one tells the user and answers RC_ARRAY_FULL.

/// Fetches a folder, lets `change` edit it, and saves it unless `change` fails. `role` is the expression of
/// the check for a missing folder.
[[nodiscard]] ResultCode ChangeFolder(RecNum folderNum, const std::function<ResultCode(AFolder&)>& change,
                                      const char* role = "FolderItem != NULL");

struct AddIconOptions {
    /// (0, 0) leaves the icon to be arranged.
    QPoint position;
    /// Receives the new icon's id, unless null.
    IconId* newId = nullptr;
};

/// Stores a copy of `icon`, which is never a template. A folder icon without a folder is given a new one.
ResultCode AddToFolder(RecNum folderNum, IconData icon, const AddIconOptions& options = {});
/// Makes a folder, and an icon for it in folder `folderNum`.
ResultCode AddNewFolder(RecNum folderNum, const ZEBString& name, const AddIconOptions& options = {});
/// Adds an icon for a folder that exists.
ResultCode AddChildFolderIcon(const ZEBString& name, RecNum childFolderNum, RecNum parentFolderNum);

// Icons in the built-in folders for a new type, view or report.
ResultCode AddToDataFolder(const AItemDefItem& def);
ResultCode AddToNewItemFolder(const AItemDefItem& def);
ResultCode AddToDesignFolder(const AItemViewItem& view);
ResultCode AddToReportFolder(const AItemViewItem& report);
ResultCode AddToDesignReportFolder(const AItemViewItem& report);

// These answer RC_NO_ICON_SUBRECORD when the folder has no such icon.

/// Lets `change` edit an icon as it is stored now. It keeps its id and its place.
ResultCode SaveUpdatedFolderIcon(IconRef icon, const std::function<void(IconData&)>& change);
/// Renames the icon that opens folder `folderNum`.
ResultCode RenameFolderIcon(RecNum folderNum, const ZEBString& name, RecNum parentFolderNum);

enum class ItemFate { keep, deleteToo };
/// Removes an icon. It stays when its item should go too and cannot: RC_NOT_LOADED when the item is missing,
/// RC_REFUSED when it is one of the required items, or the result of its save.
ResultCode DeleteFolderIcon(IconRef icon, ItemFate item = ItemFate::keep);

/// Takes an icon to another folder, where it gets a new id. RC_REFUSED for a template, and for a folder icon
/// that would end up inside its own folder, where nothing could reach it.
ResultCode MoveFolderIcon(IconRef icon, RecNum targetFolderNum, const AddIconOptions& options = {});

/// Makes the folder of a folder icon that has none, unless the icon is a template.
[[nodiscard]] ResultCode EnsureChildFolderRecord(IconData& icon);
