/*
 * Decides which user this process runs as and applies changes to that user's icon layout.
 * setUser() settles on a name, finds or adds its record within one transaction and, once that
 * commits, makes it the current user. The icon functions then go through changeLayout(), which
 * changes and saves the current user's record in a transaction of its own.
 */
#include "zebdb/transaction.h"
#include "zebitems/model/user/user_item.h"
#include "zebprog/core/check.h"
#include "zebprog/core/file.h"
#include "zebprog/core/messages.h"

namespace {

RecPtr<ZEBUserItem> currentUser;

// Tries the given name, then the USER_ID variable, then the prompt. No prompt function, or a typed
// text that begins with "<canceled>", gives nullopt, which setUser() reports as a cancel.
std::optional<ZEBString> ChooseName(const ZEBString& given, QObject* owner) {
    if (!given.isEmpty()) return given;
    if (const ZEBString name = GetEnvironmentVariableA("USER_ID"); !name.isEmpty()) return name;
    auto typed = ZEBUserItem::askNameFPtr ? ZEBUserItem::askNameFPtr(owner) : std::nullopt;
    return typed && typed->startsWith("<canceled>") ? std::nullopt : typed;
}

// A search would let an empty name match everybody, and so hand over somebody else's record.
RecPtr<ZEBUserItem> FindUser(const ZEBItemDef& def, const ZEBString& name) {
    for (const auto& rec : def.records()) {
        auto user = RecCast<ZEBUserItem>(Hold(rec.get()));
        if (user && SameText(user->name, name)) return user;
    }
    return nullptr;
}

}  // namespace

ResultCode ZEBUserItem::setUser(const ZEBString& userName, QObject* owner) {
    const auto name = ChooseName(userName, owner);
    if (!name) return RC_USER_CANCELED;
    const ZEBItemDef* def = ZEBItemDef::find(userType);
    if (!Check(def, "ItemDef != NULL")) return RC_NOT_LOADED;

    // Two processes that start together must not both add the same user.
    ZEBTransaction transaction(*def->db());
    auto user = FindUser(*def, *name);
    if (!user) {
        user = NewItem<ZEBUserItem>(userType);
        if (!Check(user, "UserItem != NULL")) return RC_NOT_LOADED;
        user->name = *name;
        if (const ResultCode result = user->save(); result != RC_OK) return result;
    }
    const ResultCode result = transaction.commit();
    // Only a committed record becomes current. After a failure the earlier user stays.
    if (result == RC_OK) setUserInfo(std::move(user));
    return result;
}

ZEBUserItem* ZEBUserItem::getUserInfo() {
    return currentUser.get();
}

void ZEBUserItem::setUserInfo(RecPtr<ZEBUserItem> user) {
    currentUser = std::move(user);
}

ResultCode ZEBUserItem::changeLayout(const std::function<ResultCode(ZEBUserItem&)>& change) {
    ZEBUserItem* user = getUserInfo();
    if (!user) return RC_NOT_FOUND;
    ZEBTransaction transaction(*user->db());
    ResultCode result = transaction.result();
    // The reload has to come before the change, which it would otherwise overwrite. From here on
    // an error in one step skips all later ones, the commit included.
    if (result == RC_OK && user->isStale()) result = user->load(user->recNum);
    if (result == RC_OK) result = change(*user);
    if (result == RC_OK) result = user->save();
    return result == RC_OK ? transaction.commit() : result;
}

ResultCode ZEBUserItem::addIconEntry(IconRef icon, QPoint position) {
    const MuteMessages quiet;
    return changeLayout([&](ZEBUserItem& user) {
        // A null position is (0, 0) and does not replace a stored one: an icon kept at (40, 60)
        // stays there, while an icon without an entry gets one at (0, 0).
        if (!position.isNull() || !user.getIconPosition(icon)) user.setIconPosition(icon, position);
        return RC_OK;
    });
}

ResultCode ZEBUserItem::removeIconEntry(IconRef icon) {
    const MuteMessages quiet;
    return changeLayout([&](ZEBUserItem& user) {
        ZEBUserFolderSubItem* folder = user.findFolderEntry(icon.folderNum);
        const ZEBUserIconSubItem* entry = folder ? findIconEntry(*folder, icon.iconId) : nullptr;
        // The error makes changeLayout() skip the save and the commit.
        if (!entry) return RC_NOT_FOUND;
        folder->icons.destroyItem(*entry);
        return RC_OK;
    });
}
