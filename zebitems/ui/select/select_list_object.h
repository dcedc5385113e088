#pragma once

#include <cstdint>

#include "zebprog/core/date.h"
#include "zebprog/core/rec.h"
#include "zebprog/ui/container_object.h"

class ZEBItemSelectList;

/// A row of a select list. It keeps texts and numbers, never the record.
class ZEBSelectListObject : public ZEBContainerObject {
public:
    /// A heading, over the records of `type` or of no particular type.
    explicit ZEBSelectListObject(const ZEBString& heading, RecType type = 0);
    /// A record, with the texts that `list` shows for it as it is now.
    ZEBSelectListObject(const ZEBRec& rec, const ZEBItemSelectList& list);
    /// A folder has no name of its own: it goes by that of the icon that leads to it.
    static std::unique_ptr<ZEBSelectListObject> forFolder(RecNum folder, const ZEBString& name);

    RecType type = 0;
    /// For a sub-record, the array field that holds it in the record of the row above; otherwise 0.
    FieldNum arrayField = 0;
    /// The record's first date, while the list sorts by date.
    ZEBDate dateKey;

private:
    void columnText(const ZEBRec& rec, const ZEBItemSelectList& list);
};

/// Every row of a select list is one.
inline const ZEBSelectListObject& AsListObject(const ZEBContainerObject& object) {
    return static_cast<const ZEBSelectListObject&>(object);
}

/// Orders rows by date, those without one first.
bool ZEBSelectListDateCompare(const ZEBContainerObject& a, const ZEBContainerObject& b);
