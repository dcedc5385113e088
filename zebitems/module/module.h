#pragma once

#include "zebprog/core/module.h"
#include "zebprog/core/result.h"

/// The first call into the module: keeps the host's objects and installs the module's hooks.
ResultCode ZEBItemsInit(ZEBProgram* program, ZEBModule* module);

/// Constructs and registers every system definition on "item.db" in the program's data folder, then opens the
/// user's indexes. When the database cannot be opened the user has been told why.
[[nodiscard]] ResultCode OpenItemDatabase(ZEBModule* module);

/// Stops the module's threads, drops its caches and definitions, and closes the database.
void CloseItemDatabase();
