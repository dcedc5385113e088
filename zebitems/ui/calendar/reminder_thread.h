#pragma once

#include "zebprog/core/background_thread.h"

/// Looks for a due reminder at once and then at the start of every minute, and posts CMD_SHOW_REMINDERS to
/// the main window when it finds one. There is at most one, controlled from the user-interface thread.
class ZEBReminderThread : public ZEBBackgroundThread {
public:
    ~ZEBReminderThread() override { waitFor(true); }

    /// Starts the thread unless it runs, or stops it and waits for its end, which comes at once.
    static void startReminding(bool on);
    static bool isReminding();

private:
    void backgroundShowReminders();
};
