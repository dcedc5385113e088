#pragma once

#include "zebitems/model/view/control_def.h"
#include "zebprog/core/date.h"
#include "zebprog/core/time_of_day.h"

/// What a report's controls can tell besides the record.
struct PageFacts {
    ZEBDate date = ZEBDate::today();
    ZEBTime time = ZEBTime::now();
    int pageNumber = 1;
};

/// The control's own text, then the value that it shows of `rec`. A field that the record lacks is empty.
ZEBString ControlText(const AControlDefSubItem& def, const ZEBRec& rec, const PageFacts& facts);
