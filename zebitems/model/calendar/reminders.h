#pragma once

#include "zebprog/core/date.h"
#include "zebprog/core/time_of_day.h"

/// A minute of a day.
struct Moment {
    ZEBDate day;
    ZEBTime time;

    /// From one reading of the clock, so that midnight cannot fall between the two.
    static Moment now();
    bool operator==(const Moment&) const = default;
};

/// The day on which the reminder list was last filled, which limits most reminders to once a day. A blank
/// `date` only reads it; `reset` makes it blank. Any thread may call.
ZEBDate GetOrSetDateRemindersLastShown(ZEBDate date = {}, bool reset = false);

/// Whether some event's reminder is due. Any thread may ask.
bool AnyReminderDue(Moment moment = Moment::now());
