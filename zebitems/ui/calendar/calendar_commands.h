#pragma once

/// The commands and message codes of the month window and the day planner.
enum CalendarCommand : int {
    CMD_MONTH_FORWARD = 1229,
    CMD_MONTH_BACK = 1230,
    /// Sent to the host before the reminder window is shown or refreshed.
    CMD_REMINDERS_COMING_UP = 1261,
    CMD_NEXT_DAY = 1601,
    CMD_PREV_DAY = 1602,
    CMD_NEXT_WEEK = 1603,
    CMD_PREV_WEEK = 1604,
    CMD_NEXT_MONTH = 1605,
    CMD_PREV_MONTH = 1606,
    // Custom messages, which carry a date's code.
    CMD_OPEN_CALENDAR_DAY = 5178,
    CMD_SELECT_CALENDAR_DATE = 5179,
};
