/*
 * Makes the rows of a select list and decides their texts. A row is a heading, a record or a named
 * folder; a record's texts are taken from it once, following the list's columns, or a data string
 * if there are none. The list must have its columns and sortByDate set before it makes rows, as
 * the date key used for sorting is filled in at the same time.
 */
#include "zebitems/ui/select/select_list_object.h"

#include <algorithm>
#include <array>

#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/model/folder/folder.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/ui/select/select_list.h"

namespace {

ZEBString TextOfColumn(const ZEBRec& rec, const ZEBItemSelectList::ColumnSource& source) {
    if (source.field == 0) {
        return source.dataString ? source.dataString(rec, nullptr, DataForm::full) : rec.dataString();
    }
    // One list can hold records of several types, and not each has the field.
    const bool hasField = source.field < 0 || rec.fieldType(source.field) != FIELD_TYPE_HEADER;
    return hasField ? rec.getField(source.field) : ZEBString();
}

}  // namespace

ZEBSelectListObject::ZEBSelectListObject(const ZEBString& heading, RecType type) : type(type) {
    text = heading;
}

ZEBSelectListObject::ZEBSelectListObject(const ZEBRec& rec, const ZEBItemSelectList& list)
    : type(rec.recType()) {
    recNum = rec.recNum;
    columnText(rec, list);
}

std::unique_ptr<ZEBSelectListObject> ZEBSelectListObject::forFolder(RecNum folder, const ZEBString& name) {
    auto object = std::make_unique<ZEBSelectListObject>(name, folderType);
    // The number is set by hand, as no record is read for this row.
    object->recNum = folder;
    return object;
}

void ZEBSelectListObject::columnText(const ZEBRec& rec, const ZEBItemSelectList& list) {
    if (const auto* folder = dynamic_cast<const AFolder*>(&rec); folder && !folder->name.isEmpty()) {
        text = folder->name;
        return;
    }
    if (const auto& sources = list.columnSources(); !sources.empty()) {
        std::array<ZEBString, maxColumns> texts;
        std::ranges::transform(sources, texts.begin(),
                               [&](const auto& source) { return TextOfColumn(rec, source); });
        // Only the filled part is passed on: with 3 columns, the first 3 texts.
        setColumnTexts(std::span(texts).first(sources.size()));
    } else if (list.listKind() == dayEventListControlId && ZEBCalendarEvent::isEventRec(rec)) {
        text = MakeDataStringForFunctionId(makeDataStringForEventDetailsFunction, rec);
    } else {
        text = rec.dataString();
    }
    if (!list.sortByDate) return;
    // Without a date field the key keeps its initial value.
    if (const FieldNum field = rec.findFirstFieldOfType(FIELD_TYPE_DATE)) dateKey = rec.field<ZEBDate>(field);
}

bool ZEBSelectListDateCompare(const ZEBContainerObject& a, const ZEBContainerObject& b) {
    return AsListObject(a).dateKey < AsListObject(b).dateKey;
}
