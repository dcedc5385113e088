#pragma once

#include "zebitems/model/view/view_item.h"

// The automatic field link: placing a control on a view is what gives a type a field.

/// Whether the number is one of the type's own fields, and not none, a pseudo-field or bookkeeping.
constexpr bool IsDefinedField(FieldNum number) {
    return number > 0 && number < FIELD_NUM_RECNUM;
}

/// Whether the control holds data, and so needs a field.
bool IsDataBound(const AControlDefSubItem& control);

/// Brings `def` in step with the view, in memory: each control that holds data is bound to a field, which is
/// made for it when it has none. The type's own view also gives it its name and icon, and, unless the type
/// has other views, retires the fields that no control uses. RC_ARRAY_FULL when the type has no room for a
/// field.
[[nodiscard]] ResultCode LinkFields(AItemViewItem& view, AItemDefItem& def);

/// Whether `view` shows the records of `def`, or is to once it is stored because no other view does.
bool IsOwnView(const AItemViewItem& view, const AItemDefItem& def);

/// Copies the description of each control's bound field into the control.
void CopyBoundFields(AItemViewItem& view, const AItemDefItem& def);
