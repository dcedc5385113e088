#pragma once

// For hosts and sibling modules: folders, their icons and windows, and the users who arrange them.

#include "zebitems/model/folder/folder.h"
#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/model/user/user_item.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/folder/folder_window.h"
