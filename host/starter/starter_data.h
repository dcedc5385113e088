#pragma once

#include "zebprog/core/result.h"

/// Writes the records that a new database starts with, all or none, when the item database has no record yet.
/// A failure has been explained to the user.
[[nodiscard]] ResultCode WriteStarterDataIfNew();
