#pragma once

#include <QRect>

#include <functional>
#include <optional>

#include "zebitems/model/folder/icon_data.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/item/stored_geometry.h"

class QObject;

/// Where a user keeps one icon.
class ZEBUserIconSubItem : public ZEBSubItem {
public:
    enum Field : FieldNum { iconIdField = 1, xField, yField };

    ZEBInt iconId;
    ZEBInt x, y;

    RecPtr<> newInstance() const override;
};

/// A user's layout of one folder.
class ZEBUserFolderSubItem : public ZEBSubItem {
public:
    enum Field : FieldNum { folderNumField = 1, xField, yField, widthField, heightField, iconsField };

    ZEBInt folderNum;
    ZEBInt x, y, width, height;
    SubRecArray<ZEBUserIconSubItem> icons{this};

    RecPtr<> newInstance() const override;
};

/// One of the people who share the folders, each in an arrangement of their own. In memory the geometry is in
/// pixels; on disk it is in screen-independent units. The current user belongs to the user-interface thread.
class ZEBUserItem : public ZEBItem {
public:
    enum Field : FieldNum { nameField = 2, descriptionField, foldersField };

    ZEBString name;
    ZEBString description;
    /// The layout changed longest ago comes first, and gives way when the array is full.
    SubRecArray<ZEBUserFolderSubItem> folders{this};

    // The current user

    /// Makes the user of that name current, storing a new one when there is none. Without a name it takes the
    /// variable USER_ID, and without that it asks; cancelling answers RC_USER_CANCELED.
    static ResultCode setUser(const ZEBString& userName, QObject* owner = nullptr);
    /// The current user, or null.
    static ZEBUserItem* getUserInfo();
    /// Replaces the current user; null means none.
    static void setUserInfo(RecPtr<ZEBUserItem> user);
    /// Asks for a name; nullopt when cancelled.
    static inline std::optional<ZEBString> (*askNameFPtr)(QObject* owner) = nullptr;

    /// Lets `change` edit the current user as stored now, which another process may have altered, and saves
    /// the user unless it fails. RC_NOT_FOUND without a user.
    static ResultCode changeLayout(const std::function<ResultCode(ZEBUserItem&)>& change);

    // These two save the current user, and fail without a message: an icon is worth more than its place.
    // RC_NOT_FOUND without a user, or without an entry to remove.

    /// (0, 0) leaves an entry's position as it is.
    static ResultCode addIconEntry(IconRef icon, QPoint position = {});
    static ResultCode removeIconEntry(IconRef icon);

    // A user's layout. Changes stay in memory until the record is saved.

    ZEBUserFolderSubItem* findFolderEntry(RecNum folderNum) const;
    static ZEBUserIconSubItem* findIconEntry(const ZEBUserFolderSubItem& folder, IconId iconId);

    /// Empty without an entry.
    QRect getFolderWindowRect(RecNum folderNum) const;
    void setFolderWindowRect(RecNum folderNum, const QRect& rect);
    std::optional<QPoint> getIconPosition(IconRef icon) const;
    void setIconPosition(IconRef icon, QPoint position);
    /// Drops the entries of icons that the stored folder no longer has.
    void forgetRemovedIcons(RecNum folderNum);

    RecPtr<> newInstance() const override;
    [[nodiscard]] ResultCode save() override;

protected:
    void finishLoad() override;

private:
    GeometryValues geometryValues();
    ZEBUserFolderSubItem* touchFolderEntry(RecNum folderNum);

    StoredGeometry geometry_;
};

/// The definition without its forms, which the module's ConstructUserItemDef adds. The entries' definitions
/// are reached through ownElementDef().
std::unique_ptr<ZEBItemDef> MakeUserItemDef(ZEBModule* module, RecType type, ZEBDb* db);
