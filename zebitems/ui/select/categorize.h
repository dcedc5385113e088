#pragma once

#include "zebprog/core/result.h"

class ZEBRecBrowse;

/// Has the user pick a folder, saves the window's record and gives it an icon in that folder. The window
/// stays open. RC_NOT_LOADED, after a message, for a record that is only shown because another user has it.
ResultCode Categorize(ZEBRecBrowse& window);
