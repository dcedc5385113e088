#pragma once

#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"

// What the user has entered in the control that has a role on a form. The form may be null.

/// Empty when the form has no such entry field.
inline ZEBString SpecialControlText(ZEBRecView* view, SpecialControlId id) {
    const auto* field = FindSpecialControl<ZEBEntryField>(view, id);
    return field ? field->text() : ZEBString();
}

/// The handle of the selected entry, or `otherwise` when the form has no such combo box.
inline Handle SpecialControlChoice(ZEBRecView* view, SpecialControlId id, Handle otherwise = 0) {
    const auto* combo = FindSpecialControl<ZEBComboBox>(view, id);
    return combo ? combo->selectedHandle() : otherwise;
}
