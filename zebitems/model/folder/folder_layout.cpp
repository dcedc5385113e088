/*
 * Reads and writes where a folder's window and icons lie, in one of two places: the user's record
 * when there is a current user, else the folder itself. Loading and saving choose by the same
 * test, so a saved layout is found again.
 */
#include "zebitems/model/folder/folder_layout.h"

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/model/user/user_item.h"

namespace {

ResultCode SaveInUser(const AFolder& folder, const FolderLayout& layout) {
    return ZEBUserItem::changeLayout([&](ZEBUserItem& user) {
        user.setFolderWindowRect(folder.recNum, layout.window);
        user.forgetRemovedIcons(folder.recNum);
        for (const auto& [id, position] : layout.icons) {
            // An icon may have gone since the layout was taken. Without this test its position
            // would come back right after forgetRemovedIcons() has run.
            if (folder.findIcon(id)) user.setIconPosition({folder.recNum, id}, position);
        }
        return RC_OK;
    });
}

ResultCode SaveInFolder(RecNum folderNum, const FolderLayout& layout) {
    const bool renumber = !(CurProgram && CurProgram->multiUser);
    return ChangeFolder(folderNum, [&](AFolder& folder) {
        folder.setWindowRect(layout.window);
        for (AFolderSubItem& icon : folder.icons) {
            const auto entry = layout.icons.find(icon.id());
            if (entry == layout.icons.end()) continue;
            icon.setPosition(entry->second);
            // The entry was looked up by the old id, so the new id has to be given last.
            if (renumber) icon.iconId = folder.nextIconId();
        }
        return RC_OK;
    });
}

}  // namespace

FolderLayout LoadFolderLayout(const AFolder& folder) {
    const ZEBUserItem* user = ZEBUserItem::getUserInfo();
    FolderLayout layout{.window = user ? user->getFolderWindowRect(folder.recNum) : folder.windowRect()};
    for (const AFolderSubItem& icon : folder.icons) {
        // An icon the user has no position for gets (0, 0).
        layout.icons[icon.id()] =
            user ? user->getIconPosition({folder.recNum, icon.id()}).value_or(QPoint()) : icon.position();
    }
    return layout;
}

ResultCode SaveFolderLayout(RecNum folderNum, const FolderLayout& layout) {
    const auto folder = FetchItem<AFolder>(folderNum);
    if (!folder) return RC_NOT_LOADED;
    return ZEBUserItem::getUserInfo() ? SaveInUser(*folder, layout) : SaveInFolder(folderNum, layout);
}
