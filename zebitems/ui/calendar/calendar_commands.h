#pragma once

#include "zebprog/ui/commands.h"

// The month window's own commands. It also answers the framework's steps by day and by week.
inline constexpr CommandId CMD_MONTH_FORWARD = 1229;
inline constexpr CommandId CMD_MONTH_BACK = 1230;

// Its custom messages, whose payload is a ZEBDate.
inline constexpr int CMD_OPEN_CALENDAR_DAY = 5178;
inline constexpr int CMD_SELECT_CALENDAR_DATE = 5179;

// The pictures of its buttons, and their larger forms for a large font.
inline constexpr int PICTURE_MONTH_BACK = 64;
inline constexpr int PICTURE_MONTH_FORWARD = 65;
inline constexpr int PICTURE_QUIT_CALENDAR = 68;
inline constexpr int PICTURE_MONTH_BACK_LARGE = 91;
inline constexpr int PICTURE_MONTH_FORWARD_LARGE = 92;
inline constexpr int PICTURE_QUIT_CALENDAR_LARGE = 95;
