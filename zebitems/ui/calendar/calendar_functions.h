#pragma once

struct FunctionCall;

// The functions of the calendar and its reminders.

void ShowCalendarFunction(const FunctionCall& call);
void ShowRemindersFunction(const FunctionCall& call);
void StopShowingRemindersFunction(const FunctionCall& call);
/// Opens the form's one linked record of the type in `additionalInfo`, or a new one that saving links. With
/// several it shows the sub-view `viewNum` instead, in which to choose.
void ShowEventDetailsFunction(const FunctionCall& call);
