#pragma once

#include <QMimeData>

#include <optional>

#include "zebitems/model/item/required_items.h"

class ZEBRec;

/// The drag type "ZEBRec", which forms, lists and the categorize dialog offer.
inline constexpr auto recDragType = "application/x-zebrec";

/// What such a drag carries.
struct DragContents {
    /// 0 for a record that is not stored yet.
    RecNum recNum = 0;
    RecType recType = 0;
    ZEBString title;

    /// Number, type and title, each followed by the character 1.
    ZEBString text() const;
    /// Nullopt unless the text has that form.
    static std::optional<DragContents> parse(const ZEBString& text);
    /// Nullopt unless the drag has the type and is well formed.
    static std::optional<DragContents> from(const QMimeData* drag);

    bool isNewFolder() const { return recNum == 0 && recType == folderType; }
    /// Whether a record of that number and type is stored. A drag may come from another program.
    bool namesStoredRecord() const;

    bool operator==(const DragContents&) const = default;
};

/// A record being dragged.
class ZEBRecDragItem : public QMimeData {
public:
    explicit ZEBRecDragItem(const DragContents& contents);
    explicit ZEBRecDragItem(const ZEBRec& rec);
};

/// A folder that dropping will make.
class ZEBNewFolderDragItem : public ZEBRecDragItem {
public:
    ZEBNewFolderDragItem();
};
