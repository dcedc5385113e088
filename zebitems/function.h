#pragma once

// For hosts and sibling modules: the functions that icons and buttons run, the jump list, finding and
// printing.

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/function/name_lists.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/find/find_item.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/function/jump_list.h"
#include "zebitems/ui/function/options_window.h"
#include "zebitems/ui/load_icon.h"
#include "zebitems/ui/print/print_window.h"
