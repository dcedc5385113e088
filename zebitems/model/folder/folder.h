#pragma once

#include <QRect>

#include "zebitems/model/folder/icon_data.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/item/stored_geometry.h"

/// One stored icon of a folder.
class AFolderSubItem : public ZEBSubItem, public IconData {
public:
    enum Field : FieldNum {
        targetTypeField = 1,
        xField,
        yField,
        nameField,
        functionOptionsField,
        iconNumField,
        iconFlagsField,
        iconFileField,
        iconIdField
    };

    /// From the window's top left corner. (0, 0) leaves the icon to be arranged.
    ZEBInt x, y;
    ZEBInt iconId;

    IconId id() const { return iconId.asRecNum(); }
    QPoint position() const { return {x, y}; }
    void setPosition(QPoint position);

    RecPtr<> newInstance() const override;
    /// Gives a new icon the folder's next id.
    [[nodiscard]] ResultCode save() override;
};

/// A folder of icons. In memory its geometry is in pixels; on disk it is in screen-independent units.
class AFolder : public ZEBItem {
public:
    enum Field : FieldNum { xField = 2, yField, widthField, heightField, iconsField, iconCounterField };

    ZEBInt x, y, width, height;
    SubRecArray<AFolderSubItem> icons{this};
    /// The last icon id given out. It only grows.
    ZEBInt iconCounter;

    /// Not stored: a folder goes by the name of the icon that opens it.
    ZEBString name;
    /// Not stored: when not 0, a window shows only the icons whose function is about this type.
    RecType filterType = 0;

    QRect windowRect() const { return {x, y, width, height}; }
    void setWindowRect(const QRect& rect);

    bool isFull() const { return icons.count() >= ZEBRecArray::maxCount; }
    /// Appends an icon, which is stored when the folder is. A full folder tells the user and gives null.
    AFolderSubItem* addIcon(const IconData& icon, QPoint position = {});
    IconId nextIconId();

    // Each gives the first such icon, or null.
    AFolderSubItem* findIcon(IconId id) const;
    /// Ignores case.
    AFolderSubItem* findFolderSubItemGivenName(const ZEBString& iconName) const;
    AFolderSubItem* findMatchingFolderSubItem(const IconData& other) const;

    RecPtr<> newInstance() const override;
    [[nodiscard]] ResultCode save() override;

    /// Told once a folder's save is on disk, so that its open windows follow.
    static inline void (*savedFPtr)(RecNum folderNum) = nullptr;

protected:
    void finishLoad() override;

private:
    GeometryValues geometryValues();

    StoredGeometry geometry_;
};

/// The first icon that views or browses that record, or null.
AFolderSubItem* FindFolderEntry(const AFolder& parent, RecType type, RecNum recNum);

/// The keyword of a folder's help page, without blanks.
ZEBString FolderHelpKeyword(RecNum folderNum);

// The definitions without their forms, which the module's Construct...Def functions add. The folder's comes
// with its icons': ownElementDef(AFolder::iconsField).
std::unique_ptr<ZEBItemDef> MakeFolderItemDef(ZEBModule* module, RecType type, ZEBDb* db);
std::unique_ptr<ZEBSubItemDef> MakeFolderSubItemDef(ZEBModule* module, RecType type);
