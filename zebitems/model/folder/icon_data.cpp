/*
 * Fills in the options of an icon that views a record, and tells whether an icon views or browses
 * a type. Icons with other functions never count, whatever type they carry.
 */
#include "zebitems/model/folder/icon_data.h"

#include "zebprog/core/rec.h"

IconData IconData::forRecord(const ZEBString& name, RecType type, RecNum recNum) {
    return {.name = name, .functionOptions = {viewItemFunction, {.recType = type, .recNum = recNum}}};
}

IconData IconData::forRecord(const ZEBRec& rec) {
    return forRecord(rec.titleString(), rec.recType(), rec.recNum);
}

bool IconData::shows(RecType type) const {
    const ZEBInt id = functionOptions.functionId;
    return (id == viewItemFunction || id == browseItemsFunction) && targetType() == type;
}
