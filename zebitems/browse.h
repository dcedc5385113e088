#pragma once

// For hosts and sibling modules: stored views, the forms built from them, and the windows that show records.

#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/browse/context_help.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/form/form_address.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/link/link_window.h"
#include "zebitems/ui/system_forms/system_forms.h"
