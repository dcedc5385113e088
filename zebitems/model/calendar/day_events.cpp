#include "zebitems/model/calendar/day_events.h"

EventListing FindDayEvents(ZEBDate day, RecNum person) {
    EventListing listing;
    for (const ZEBCalendarEvent& event : GetCalendarEvents()) {
        if (person && event.person && event.person != person) continue;
        if (event.isCurrentEvent(day)) {
            listing.current.push_back({event, day});
        } else if (const ZEBDate occurrence = event.remindedOccurrence(day); occurrence.isSet()) {
            listing.other.push_back({event, occurrence});
        }
    }
    return listing;
}

EventListing FindReminders(ZEBDate day, ZEBTime now) {
    EventListing listing;
    for (const ZEBCalendarEvent& event : GetCalendarEvents()) {
        const ZEBDate occurrence = event.remindedOccurrence(day, now);
        if (!occurrence.isSet()) continue;
        (event.isCurrentReminder(day, now) ? listing.current : listing.other).push_back({event, occurrence});
    }
    return listing;
}

ResultCode LoadDailyEventListAsLinks(ZEBItem& item, ZEBDate day, RecNum person) {
    const EventListing listing = FindDayEvents(day, person);
    for (const auto* group : {&listing.current, &listing.other}) {
        for (const ListedEvent& listed : *group) {
            const RecNum event = listed.event.recNum;
            if (event == item.recNum || item.linkList.findLink(event)) continue;
            if (const ResultCode result = item.addLink(event, LinkKind::back); result != RC_OK) return result;
        }
    }
    return RC_OK;
}

std::vector<QStringList> LoadMonthTexts(ZEBDate day) {
    std::vector<QStringList> texts(ZEBDate::daysInMonth(day.month(), day.year()));
    for (const ZEBCalendarEvent& event : GetCalendarEvents()) {
        const auto days = event.daysInMonthOf(day);
        if (days.none()) continue;
        const QStringList lines =
            event.makeDataStringUsingAssociatedRec(EventText::brief).split('\n', Qt::SkipEmptyParts);
        for (std::size_t index = 0; index < texts.size(); ++index) {
            if (days[index + 1]) texts[index] += lines;
        }
    }
    return texts;
}
