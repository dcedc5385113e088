#pragma once

#include "zebprog/core/date.h"
#include "zebprog/core/result.h"

class ZEBItemSelectList;

struct ReminderOptions {
    /// Show nothing unless a reminder is due.
    bool onlyIfDue = false;
    /// Only start the reminder thread, which brings the window up when one is.
    bool startThread = false;
};

/// Opens the reminder window and runs it, or refreshes it when it is open.
ResultCode ShowReminders(ReminderOptions options = {});

/// Fills the reminder window's list, and notes that the reminders of `day` have been shown.
ResultCode LoadReminderList(ZEBItemSelectList& list, ZEBDate day);
