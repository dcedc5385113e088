#pragma once

#include "zebprog/core/result.h"

/// Every calendar window's title starts with this.
inline constexpr auto calendarWindowTitle = "Show Calendar";

/// Opens a new month window on today. It stays open beside the other windows until the user closes it.
ResultCode ShowCalendar();
