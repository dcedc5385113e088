#pragma once

#include "zebprog/core/date.h"

/// The day on which the reminder list was last filled, which limits most reminders to once a day. A blank
/// `date` only reads it; `reset` makes it blank. Any thread may call.
ZEBDate GetOrSetDateRemindersLastShown(ZEBDate date = {}, bool reset = false);

/// Whether some event's reminder is due now. Any thread may ask.
bool AnyReminderDue();
