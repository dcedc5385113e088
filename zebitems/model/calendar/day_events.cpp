/*
 * Works out which events belong to a day, a moment or a month by asking each event from
 * GetCalendarEvents(). The listings separate current events from those that merely have an active
 * reminder, and LoadDailyEventListAsLinks() turns such a listing into links on an item. Nothing is
 * kept here between calls.
 */
#include "zebitems/model/calendar/day_events.h"

EventListing FindDayEvents(ZEBDate day, RecNum person) {
    EventListing listing;
    for (const ZEBCalendarEvent& event : GetCalendarEvents()) {
        // Person 0 on either side matches everybody: asked for person 7, events for 7 and 0 stay
        // and one for 9 is left out.
        if (person && event.person && event.person != person) continue;
        // An event that occurs on the day is listed only as current, even if its reminder is
        // active too.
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
            // An item that is itself an event is not linked to itself, and calling again adds no
            // second link.
            if (event == item.recNum || item.linkList.findLink(event)) continue;
            // Links added before a failure stay on the item.
            if (const ResultCode result = item.addLink(event, LinkKind::back); result != RC_OK) return result;
        }
    }
    return RC_OK;
}

namespace {

/// Adds the lines of `event` to the days of `texts` on which it occurs.
void AddMonthTexts(std::vector<QStringList>& texts, const ZEBCalendarEvent& event, ZEBDate day) {
    const auto days = event.daysInMonthOf(day);
    // Spares fetching records and making a text for an event outside this month.
    if (days.none()) return;
    const QStringList lines =
        event.makeDataStringUsingAssociatedRec(EventText::brief).split('\n', Qt::SkipEmptyParts);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // Bit 1 is the 1st and belongs to texts[0]; in a month of 30 days the last pair is bit 30
        // and texts[29].
        if (days[index + 1]) texts[index] += lines;
    }
}

}  // namespace

std::vector<QStringList> LoadMonthTexts(ZEBDate day,
                                        const std::function<void(const std::exception&)>& onFailure) {
    std::vector<QStringList> texts(ZEBDate::daysInMonth(day.month(), day.year()));
    for (const ZEBCalendarEvent& event : GetCalendarEvents()) {
        // An event's text may come from a data-string function of another module.
        try {
            // The text is made before any day is touched, so an event whose text fails leaves no
            // lines behind.
            AddMonthTexts(texts, event, day);
        } catch (const std::exception& failure) {
            if (!onFailure) throw;
            onFailure(failure);
        }
    }
    return texts;
}
