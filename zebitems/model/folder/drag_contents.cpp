/*
 * Packs a record's number, type and title into drag data and reads them back. Both drag items
 * build a DragContents, whose text is stored as UTF-8; a drop goes the other way through from and
 * parse. Parsing checks the form alone, so whether the record exists is left to namesStoredRecord.
 */
#include "zebitems/model/folder/drag_contents.h"

#include <QStringList>

#include <algorithm>

#include "zebitems/model/item/item_def.h"

namespace {

constexpr QChar separator{0x01};

// The digit test refuses signs and blanks, which toUInt would accept. An empty text passes that
// test but fails in toUInt, as does a number too large for it.
std::optional<RecNum> ParseNumber(const ZEBString& text) {
    if (!std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; })) return std::nullopt;
    bool fits = false;
    const RecNum number = text.toUInt(&fits);
    return fits ? std::optional(number) : std::nullopt;
}

}  // namespace

ZEBString DragContents::text() const {
    return ZEBString::number(recNum) + separator + ZEBString::number(recType) + separator + title + separator;
}

std::optional<DragContents> DragContents::parse(const ZEBString& text) {
    if (!text.endsWith(separator)) return std::nullopt;
    // Without the chop, the last separator would yield an empty extra field. The values 12, 3 and
    // Memo, each followed by a separator, give exactly three fields.
    const QStringList fields = text.chopped(1).split(separator);
    if (fields.size() < 3) return std::nullopt;
    const auto number = ParseNumber(fields[0]);
    const auto type = ParseNumber(fields[1]);
    if (!number || !type) return std::nullopt;
    return DragContents{*number, *type, fields[2]};
}

std::optional<DragContents> DragContents::from(const QMimeData* drag) {
    return drag ? parse(ZEBString::fromUtf8(drag->data(recDragType))) : std::nullopt;
}

bool DragContents::namesStoredRecord() const {
    const auto rec = FetchItem(recNum);
    return rec && rec->recType() == recType;
}

ZEBRecDragItem::ZEBRecDragItem(const DragContents& contents) {
    setData(recDragType, contents.text().toUtf8());
}

// A sub-record's number would be taken for an item's, so it is dragged as a record that is not stored.
ZEBRecDragItem::ZEBRecDragItem(const ZEBRec& rec)
    : ZEBRecDragItem(DragContents{rec.isSubRec() ? 0 : rec.recNum, rec.recType(), rec.titleString()}) {}

ZEBNewFolderDragItem::ZEBNewFolderDragItem() : ZEBRecDragItem(DragContents{0, folderType, "New Folder"}) {}
