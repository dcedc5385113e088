#pragma once

#include "zebprog/core/result.h"

class ZEBRecView;

/// Every calendar window's title starts with this.
inline constexpr auto calendarWindowTitle = "Show Calendar";

/// Opens a new month window on today. It stays open beside the other windows until the user closes it.
/// `callingView` is the form that asked, or null; the window belongs to no form, so that closing the form
/// leaves the calendar open.
ResultCode ShowCalendar(const ZEBRecView* callingView = nullptr);
