#pragma once

#include "zebprog/core/date.h"
#include "zebprog/core/numbers.h"
#include "zebprog/core/result.h"
#include "zebprog/ui/commands.h"

class ZEBItemSelectList;
class ZEBRecBrowse;

/// Adds the headings "Events" and "Reminders" to `list`, with the events of `day` under them. A `person`
/// other than 0 leaves out the events that are for somebody else.
ResultCode LoadDailyEventList(ZEBItemSelectList& list, ZEBDate day, RecNum person = 0);

/// Moves the date of a day planner by CMD_NEXT_DAY, CMD_PREV_DAY, CMD_NEXT_MONTH or CMD_PREV_MONTH, or with
/// 0 takes the date as typed, and reloads its list. RC_NOT_FOUND when the form has no calendar date.
ResultCode StepCalendarDayDate(ZEBRecBrowse& window, CommandId command = 0);

/// `date` moved by one of the commands that step through dates. Any other command, and a step beyond the
/// first or last year, leaves it as it is.
ZEBDate SteppedDate(ZEBDate date, CommandId command);
