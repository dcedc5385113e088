#pragma once

#include "zebprog/core/search.h"

/// Replaces the icons of the search-results folder by one for each record that passes `search`. When more
/// pass than a folder holds, it keeps the first and tells the user.
[[nodiscard]] ResultCode FillResultsFolder(ZEBSearch& search);
