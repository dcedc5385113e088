#pragma once

#include "zebitems/model/function/name_lists.h"
#include "zebprog/core/control_type.h"
#include "zebprog/core/rec_def.h"

/// What a type's view says about the numbers in one field.
struct FieldChoices {
    /// Of the first control bound to the field.
    ControlType controlType = CONTROL_TYPE_NONE;
    RecType linkedType = 0;
    /// The value list by handle, and the column headings by number.
    NamedValues values;
    NamedValues columns;
};

/// Null when no control is bound to the field or the type has no view, and, after a failed check, when its
/// view is missing. Each thread reads a view once, and again after any view was saved, so the result is good
/// only until this thread next asks, which any fetch or message may bring about.
const FieldChoices* FindFieldChoices(const ZEBRecDef& def, FieldNum number);
