#pragma once

#include "zebitems/model/view/control_def.h"
#include "zebprog/ui/control.h"

/// Makes the search field, combo box, item combo box or check box of a control definition, ready for use.
/// Null for any other control type.
ZEBControl* MakeSearchControl(const AControlDefSubItem& definition, const Place& where);

/// Whether that control needs its form to search again whenever a notifying control changes.
bool WantsSearchOnChange(const AControlDefSubItem& definition);
