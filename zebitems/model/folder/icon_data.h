#pragma once

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/required_items.h"

class ZEBRec;

/// Tells an icon from the others of its folder. 0 until it is stored.
using IconId = std::uint32_t;

/// A stored icon.
struct IconRef {
    RecNum folderNum = 0;
    IconId iconId = 0;

    bool operator==(const IconRef&) const = default;
};

enum FolderIconFlag : std::int32_t {
    /// It cannot be deleted, moved away or opened as a folder; copies and drags make new icons from it.
    FOLDER_ICON_TEMPLATE = 0x1,
    /// It does not take the title and number of a record that is saved through it.
    FOLDER_ICON_NO_REFRESH = 0x2,
};

/// What an icon shows and does, wherever it lies.
struct IconData {
    ZEBString name;
    ZEBFunctionOptions functionOptions;
    /// The picture. When empty, iconNum chooses it, or else the type that the function is about.
    ZEBString iconFile;
    ZEBInt iconFlags;
    ZEBInt iconNum;

    /// An icon that shows a record.
    static IconData forRecord(const ZEBString& name, RecType type, RecNum recNum);
    static IconData forRecord(const ZEBRec& rec);
    /// An icon that opens a folder. With number 0, storing the icon makes the folder.
    static IconData forFolder(const ZEBString& name, RecNum folderNum = 0) {
        return forRecord(name, folderType, folderNum);
    }

    RecType targetType() const { return functionOptions.recType.asRecNum(); }
    RecNum targetNum() const { return functionOptions.recNum.asRecNum(); }

    bool hasFlag(FolderIconFlag flag) const { return iconFlags & flag; }
    void setFlag(FolderIconFlag flag, bool on) { iconFlags = on ? iconFlags | flag : iconFlags & ~flag; }
    bool isTemplate() const { return hasFlag(FOLDER_ICON_TEMPLATE); }
    /// Whether its function views or browses records of `type`.
    bool shows(RecType type) const;
    bool opensFolder() const { return shows(folderType); }

    /// These values alone, for classes that add their own.
    IconData& iconData() { return *this; }
    const IconData& iconData() const { return *this; }

    bool operator==(const IconData&) const = default;
};
