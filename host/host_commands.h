#pragma once

#include "zebprog/ui/commands.h"

/// The internal command that makes every index anew. Icons store the number.
inline constexpr CommandId CMD_REBUILD_INDEXES = 1262;
