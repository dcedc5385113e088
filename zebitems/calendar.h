#pragma once

// For hosts and sibling modules: events, reminders and the calendar window.

#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/model/calendar/day_events.h"
#include "zebitems/model/calendar/event_text.h"
#include "zebitems/model/calendar/reminders.h"
#include "zebitems/ui/calendar/day_list.h"
#include "zebitems/ui/calendar/reminder_thread.h"
#include "zebitems/ui/calendar/show_calendar.h"
#include "zebitems/ui/calendar/show_reminders.h"
