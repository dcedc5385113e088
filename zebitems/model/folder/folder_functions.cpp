/*
 * Adds, changes, moves and deletes the icons of stored folders, and keeps the current user's
 * layout in step. The public functions lead, mostly through StoreIcon or ChangeIcon, to
 * ChangeFolder, which fetches the folder, applies a change to it and saves it only if the change
 * succeeds. ChangeFolder runs in AllOrNothing, and such calls may nest, as when a move adds to one
 * folder while changing another. An error code from any step must therefore be passed on, since it
 * is what stops the commit.
 */
#include "zebitems/model/folder/folder_functions.h"

#include <set>
#include <vector>

#include "zebdb/transaction.h"
#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/user/user_item.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/core/check.h"

namespace {

/// Runs `steps` as one transaction. Failing leaves the current user's layout as it is stored.
ResultCode AllOrNothing(const std::function<ResultCode()>& steps) {
    ZEBDb* db = ItemDb();
    if (!Check(db, "ItemDef != NULL")) return RC_NOT_LOADED;
    ResultCode result = RC_OK;
    {
        // The inner block ends the transaction before the user is loaded below, so that the load
        // does not see steps that are about to be undone.
        ZEBTransaction transaction(*db);
        result = transaction.result();
        if (result == RC_OK) result = steps();
        if (result == RC_OK) result = transaction.commit();
    }
    // Icon entries are added and removed before the folder is saved. Without this load, a failure
    // would leave entries in memory for icons that were not stored, or drop those of icons that
    // still are.
    if (ZEBUserItem* user = ZEBUserItem::getUserInfo(); user && result != RC_OK) user->load(user->recNum);
    return result;
}

// Takes the icon by value because making its child folder fills in the target number. That folder
// is stored before the icon is added; if the parent then proves full, the error undoes it. An id
// in options.newId counts only if the result is RC_OK.
ResultCode StoreIcon(RecNum folderNum, IconData icon, const char* role, const AddIconOptions& options = {}) {
    const auto add = [&](AFolder& folder) {
        if (const ResultCode result = EnsureChildFolderRecord(icon); result != RC_OK) return result;
        // A user's own placing is no concern of the others who share the folder.
        const bool hasUser = ZEBUserItem::getUserInfo();
        const AFolderSubItem* sub = folder.addIcon(icon, hasUser ? QPoint() : options.position);
        if (!sub) return RC_ARRAY_FULL;
        if (options.newId) *options.newId = sub->id();
        ZEBUserItem::addIconEntry({folderNum, sub->id()}, options.position);
        return RC_OK;
    };
    return ChangeFolder(folderNum, add, role);
}

ResultCode ChangeIcon(IconRef icon, const std::function<ResultCode(AFolder&, AFolderSubItem&)>& change) {
    return ChangeFolder(icon.folderNum, [&](AFolder& folder) {
        AFolderSubItem* sub = folder.findIcon(icon.iconId);
        return sub ? change(folder, *sub) : RC_NO_ICON_SUBRECORD;
    });
}

void RemoveIcon(AFolder& folder, const AFolderSubItem& sub) {
    // The entry goes first, because destroying the icon ends the object from which its id is read.
    ZEBUserItem::removeIconEntry({folder.recNum, sub.id()});
    folder.icons.destroyItem(sub);
}

ResultCode DeleteItemOf(const IconData& icon) {
    // An icon without a target has nothing to delete, which counts as success. A target that
    // cannot be fetched is a failure, and DeleteFolderIcon then keeps the icon too.
    if (icon.targetNum() == 0) return RC_OK;
    const auto item = FetchItem(icon.targetNum());
    return item ? item->deleteRec() : RC_NOT_LOADED;
}

/// The folder and all that its icons lead to, at any depth.
std::set<RecNum> FoldersWithin(RecNum folderNum) {
    std::set<RecNum> found{folderNum};
    std::vector<RecNum> pending{folderNum};
    while (!pending.empty()) {
        const auto folder = FetchItem<AFolder>(pending.back());
        pending.pop_back();
        if (!folder) continue;
        for (const AFolderSubItem& icon : folder->icons) {
            // Only a number not met before is followed, so folders that contain each other end the
            // search: if 5 holds 6 and 6 holds 5, the second 5 is already in the set.
            if (icon.opensFolder() && found.insert(icon.targetNum()).second) {
                pending.push_back(icon.targetNum());
            }
        }
    }
    return found;
}

// Say folder 10 holds folder 20, and the icon of 10 lies in folder 1. Moving it into 20 is
// refused, because 20 is within 10 and 1 is not: 10 would then hang only from its own contents.
// Were the icon in 20 already, it could move to any other folder within 10, but never into 10
// itself.
bool WouldEncloseItself(const IconData& icon, RecNum sourceFolderNum, RecNum targetFolderNum) {
    if (!icon.opensFolder()) return false;
    if (icon.targetNum() == targetFolderNum) return true;
    // An icon that already lies within its folder is only a short cut to it.
    const std::set<RecNum> within = FoldersWithin(icon.targetNum());
    return within.contains(targetFolderNum) && !within.contains(sourceFolderNum);
}

}  // namespace

ResultCode ChangeFolder(RecNum folderNum, const std::function<ResultCode(AFolder&)>& change,
                        const char* role) {
    return AllOrNothing([&] {
        const auto folder = FetchItem<AFolder>(folderNum);
        if (!Check(folder, role)) return RC_NOT_LOADED;
        const ResultCode result = change(*folder);
        return result == RC_OK ? folder->save() : result;
    });
}

ResultCode EnsureChildFolderRecord(IconData& icon) {
    // A template stays without a record, and an icon that has a target keeps it.
    if (icon.isTemplate() || !icon.opensFolder() || icon.targetNum() != 0) return RC_OK;
    const auto folder = NewItem<AFolder>(folderType);
    if (!Check(folder, "FolderItem != NULL")) return RC_NOT_LOADED;
    const ResultCode result = folder->save();
    // Read after saving, which gives the new folder its number.
    icon.functionOptions.recNum = folder->recNum;
    return result;
}

ResultCode AddToFolder(RecNum folderNum, IconData icon, const AddIconOptions& options) {
    // Must happen before StoreIcon, since EnsureChildFolderRecord makes no folder for a template.
    icon.setFlag(FOLDER_ICON_TEMPLATE, false);
    return StoreIcon(folderNum, std::move(icon), "FolderItem != NULL", options);
}

ResultCode AddNewFolder(RecNum folderNum, const ZEBString& name, const AddIconOptions& options) {
    IconData icon = IconData::forFolder(name);
    icon.iconFile = folderIconFile;
    return AddToFolder(folderNum, icon, options);
}

ResultCode AddChildFolderIcon(const ZEBString& name, RecNum childFolderNum, RecNum parentFolderNum) {
    // With 0, StoreIcon would make a new folder instead of linking to an existing one.
    if (!Check(childFolderNum != 0, "ChildFolderRecNum != 0")) return RC_NOT_FOUND;
    return StoreIcon(parentFolderNum, IconData::forFolder(name, childFolderNum), "ParentFolder != NULL");
}

ResultCode AddToDataFolder(const AItemDefItem& def) {
    IconData icon = IconData::forFolder(def.name);
    icon.iconFile = def.iconFile;
    return StoreIcon(dataFolderNum, icon, "DataFolder != NULL");
}

ResultCode AddToNewItemFolder(const AItemDefItem& def) {
    IconData icon = IconData::forRecord(def.name, def.recNum, 0);
    icon.iconFlags = FOLDER_ICON_TEMPLATE;
    // Calls StoreIcon directly, because AddToFolder would clear the template flag.
    return StoreIcon(newItemFolderNum, icon, "NewItemFolder != NULL");
}

ResultCode AddToDesignFolder(const AItemViewItem& view) {
    const ZEBFunctionOptions design{designViewFunction, {.recType = itemViewType, .viewNum = view.recNum}};
    return StoreIcon(designFolderNum, {view.name, design, view.iconFile}, "DesignFolder != NULL");
}

ResultCode AddToReportFolder(const AItemViewItem& report) {
    const ZEBFunctionOptions print{printReportFunction, {.recNum = report.recNum}};
    return StoreIcon(reportsFolderNum, {report.name, print}, "Folder != NULL");
}

ResultCode AddToDesignReportFolder(const AItemViewItem& report) {
    const ZEBFunctionOptions design{designReportFunction, {.recNum = report.recNum}};
    return StoreIcon(designReportsFolderNum, {report.name, design}, "Folder != NULL");
}

ResultCode SaveUpdatedFolderIcon(IconRef icon, const std::function<void(IconData&)>& change) {
    return ChangeIcon(icon, [&](AFolder&, AFolderSubItem& sub) {
        // The caller sees only the IconData part, so it cannot alter position or id. If the change
        // turns the icon into one for a folder without a record, the last step makes that record.
        change(sub);
        ZEBUserItem::addIconEntry(icon);
        return EnsureChildFolderRecord(sub);
    });
}

ResultCode RenameFolderIcon(RecNum folderNum, const ZEBString& name, RecNum parentFolderNum) {
    const auto rename = [&](AFolder& parent) {
        // Renames the first matching icon in this parent; icons for the same folder elsewhere keep
        // their names.
        AFolderSubItem* entry = FindFolderEntry(parent, folderType, folderNum);
        if (!entry) return RC_NO_ICON_SUBRECORD;
        entry->name = name;
        return RC_OK;
    };
    return ChangeFolder(parentFolderNum, rename, "ParentFolder != NULL");
}

ResultCode DeleteFolderIcon(IconRef icon, ItemFate item) {
    // The outer transaction joins both steps, so that failing to delete the item also brings the
    // icon back.
    return AllOrNothing([&] {
        IconData removed;
        const ResultCode result = ChangeIcon(icon, [&](AFolder& folder, AFolderSubItem& sub) {
            // Copied out because RemoveIcon destroys the icon, while its target is needed
            // afterwards.
            removed = sub.iconData();
            RemoveIcon(folder, sub);
            return RC_OK;
        });
        // The folder is saved first, because the item may be this folder or be linked to it.
        return result == RC_OK && item == ItemFate::deleteToo ? DeleteItemOf(removed) : result;
    });
}

ResultCode MoveFolderIcon(IconRef icon, RecNum targetFolderNum, const AddIconOptions& options) {
    // Otherwise the nested AddToFolder would change and save the same folder that the outer change
    // is still working on.
    if (icon.folderNum == targetFolderNum) return RC_OK;
    return ChangeIcon(icon, [&](AFolder& folder, AFolderSubItem& sub) {
        if (sub.isTemplate() || WouldEncloseItself(sub, icon.folderNum, targetFolderNum)) return RC_REFUSED;
        // The target is saved before the icon leaves its old folder, all within the outer
        // transaction. The icon is a new one there, with an id from the target's counter.
        const ResultCode result = AddToFolder(targetFolderNum, sub.iconData(), options);
        if (result == RC_OK) RemoveIcon(folder, sub);
        return result;
    });
}
