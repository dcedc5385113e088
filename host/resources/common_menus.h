#pragma once

#include "zebprog/ui/resources.h"

// The submenus that every menu bar ends with.
MenuItem JumpMenu();
MenuItem WindowMenu();
MenuItem HelpMenu();
