#pragma once

#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

#include "zebitems/model/calendar/calendar_event.h"

/// An event with the occurrence for which it is listed.
struct ListedEvent {
    ZEBCalendarEvent event;
    ZEBDate occurrence;
};

/// What a list of events shows under its two headings.
struct EventListing {
    std::vector<ListedEvent> current;
    std::vector<ListedEvent> other;
};

/// The events that occur on `day`, and the others whose reminder is active on it. A `person` other than 0
/// leaves out the events that are for somebody else.
EventListing FindDayEvents(ZEBDate day, RecNum person = 0);

/// The events whose reminder is due, and the others whose reminder is active.
EventListing FindReminders(ZEBDate day, ZEBTime now);

/// Links `item`, in memory and one way only, to every event that FindDayEvents() gives.
ResultCode LoadDailyEventListAsLinks(ZEBItem& item, ZEBDate day, RecNum person = 0);

/// For each day in the month of `day`, from the 1st, the lines of its events' short texts. When making an
/// event's text raises an exception, `onFailure` is told and the other events' lines are still read; without
/// one the exception passes on.
std::vector<QStringList> LoadMonthTexts(ZEBDate day,
                                        const std::function<void(const std::exception&)>& onFailure = {});
