/*
 * Keeps a user's folder window rectangles and the icon positions within each folder. The
 * coordinates pass through geometry_ on load, which turns them into pixels, and again on save. The
 * setters go through touchFolderEntry(), which makes room for new folders and keeps the entries in
 * order of use, while the getters only look.
 */
#include "zebitems/model/user/user_item.h"

#include "zebitems/model/folder/folder.h"
#include "zebprog/core/check.h"

RecPtr<> ZEBUserIconSubItem::newInstance() const {
    return MakeRec<ZEBUserIconSubItem>();
}

RecPtr<> ZEBUserFolderSubItem::newInstance() const {
    return MakeRec<ZEBUserFolderSubItem>();
}

RecPtr<> ZEBUserItem::newInstance() const {
    return MakeRec<ZEBUserItem>();
}

// Load and save both take this list, so a coordinate left out here would miss the geometry step in
// both.
GeometryValues ZEBUserItem::geometryValues() {
    GeometryValues values;
    for (ZEBUserFolderSubItem& folder : folders) {
        AddGeometryPair(values, folder.x, folder.y);
        AddGeometryPair(values, folder.width, folder.height);
        for (ZEBUserIconSubItem& icon : folder.icons) AddGeometryPair(values, icon.x, icon.y);
    }
    return values;
}

void ZEBUserItem::finishLoad() {
    geometry_.toPixels(geometryValues());
}

ResultCode ZEBUserItem::save() {
    // The lambda names the base class version, since a plain save() would come back here without
    // end.
    return geometry_.save(geometryValues(), [this] { return ZEBItem::save(); });
}

ZEBUserFolderSubItem* ZEBUserItem::findFolderEntry(RecNum folderNum) const {
    if (!Check(folderNum != 0, "FolderRecNum != 0")) return nullptr;
    return folders.findIf([&](const ZEBUserFolderSubItem& entry) { return entry.folderNum == folderNum; });
}

ZEBUserIconSubItem* ZEBUserItem::findIconEntry(const ZEBUserFolderSubItem& folder, IconId iconId) {
    if (!Check(iconId != 0, "IconId != 0")) return nullptr;
    return folder.icons.findIf([&](const ZEBUserIconSubItem& entry) { return entry.iconId == iconId; });
}

// A folder in use moves to the end, so the entries longest untouched gather at the front, and a
// full array gives up one from there for a new folder. Folder number 0 gets no entry.
ZEBUserFolderSubItem* ZEBUserItem::touchFolderEntry(RecNum folderNum) {
    ZEBUserFolderSubItem* entry = findFolderEntry(folderNum);
    if (entry) {
        folders.moveItem(*entry, folders.count());
    } else if (folderNum != 0) {
        if (folders.count() >= ZEBRecArray::maxCount) folders.destroyItem(*folders.at(1));
        entry = folders.addNew();
        if (entry) entry->folderNum = folderNum;
    }
    setChanged();
    return entry;
}

QRect ZEBUserItem::getFolderWindowRect(RecNum folderNum) const {
    const ZEBUserFolderSubItem* entry = findFolderEntry(folderNum);
    return entry ? QRect(entry->x, entry->y, entry->width, entry->height) : QRect();
}

void ZEBUserItem::setFolderWindowRect(RecNum folderNum, const QRect& rect) {
    ZEBUserFolderSubItem* entry = touchFolderEntry(folderNum);
    if (!entry) return;
    entry->x = rect.x();
    entry->y = rect.y();
    entry->width = rect.width();
    entry->height = rect.height();
}

// nullopt tells an icon without an entry from one that is stored at (0, 0).
std::optional<QPoint> ZEBUserItem::getIconPosition(IconRef icon) const {
    const ZEBUserFolderSubItem* folder = findFolderEntry(icon.folderNum);
    const ZEBUserIconSubItem* entry = folder ? findIconEntry(*folder, icon.iconId) : nullptr;
    return entry ? std::optional(QPoint(entry->x, entry->y)) : std::nullopt;
}

void ZEBUserItem::setIconPosition(IconRef icon, QPoint position) {
    ZEBUserFolderSubItem* folder = touchFolderEntry(icon.folderNum);
    if (!folder) return;
    ZEBUserIconSubItem* entry = findIconEntry(*folder, icon.iconId);
    if (!entry && icon.iconId != 0) {
        // A folder holds no more icons than this array does, so in a full one some entry is out of date.
        if (folder->icons.count() >= ZEBRecArray::maxCount) forgetRemovedIcons(icon.folderNum);
        entry = folder->icons.addNew();
    }
    // Null for icon id 0, and when addNew() gave nothing.
    if (!entry) return;
    entry->iconId = icon.iconId;
    entry->x = position.x();
    entry->y = position.y();
}

void ZEBUserItem::forgetRemovedIcons(RecNum folderNum) {
    ZEBUserFolderSubItem* entry = findFolderEntry(folderNum);
    const auto folder = FetchItem<AFolder>(folderNum);
    // Without the folder there is no telling which icons still exist, so nothing is forgotten.
    if (!entry || !folder) return;
    for (ZEBUserIconSubItem& icon : entry->icons) {
        // Marking here and purging after the loop means that no entry is removed while the array
        // is being walked.
        if (!folder->findIcon(icon.iconId.asRecNum())) icon.markDeleted();
    }
    entry->icons.purgeDeleted();
}
