#pragma once

#include <bitset>
#include <vector>

#include "zebitems/model/calendar/calendar_types.h"
#include "zebitems/model/item/item.h"

/// How often a reminder comes up while it is active. Stored.
enum class ReminderFrequency : std::int32_t {
    never = 1,
    once,
    every5Minutes,
    every15Minutes,
    every30Minutes,
    hourly,
    every2Hours,
    every6Hours,
    daily,
    weekly,
    every2Weeks,
    monthly,
    every6Months,
};

/// How long before an occurrence its reminder starts. No total is negative.
struct ReminderLead {
    int minutes = 0;
    int days = 0;
    int months = 0;

    bool operator==(const ReminderLead&) const = default;
};

enum class EventText {
    brief,  ///< What it is, for a place that already shows when.
    full,
    withNotes,
};

/// An event of the calendar: the dates and rules of an "Event Details" record, and the record that they
/// belong to. It is a copy, so changing it changes no record.
class ZEBCalendarEvent {
public:
    enum Field : FieldNum {
        dateField = 1,
        timeField,
        personField,
        recurrenceField,
        fromField,
        untilField,
        frequencyField,
        leadField,
    };

    static RecType findRecType(TypeNeed need = TypeNeed::required) {
        return FindCalendarType(CalendarType::eventDetails, need);
    }
    static bool isEventRec(const ZEBRec& rec) { return IsOfCalendarType(rec, CalendarType::eventDetails); }
    /// An unsaved "Event Details" record that neither recurs nor reminds. Null after a failed check.
    static RecPtr<ZEBItem> newEvent();

    /// A record whose fields are not those of an event fails a check and gives an event that never occurs.
    static ZEBCalendarEvent of(const ZEBRec& rec);

    RecNum recNum = 0;
    /// The record's first link. Without one the event never occurs.
    RecNum associatedRecNum = 0;
    /// The one occurrence, and the anchor of a recurrence that has no `from`.
    ZEBDate date;
    ZEBTime time;
    /// Whom it is for; 0 is everybody.
    RecNum person = 0;
    /// With a code that is no Period, only `date` and `from` occur.
    Period recurrence = Period::none;
    ZEBDate from;
    /// The last day on which the recurrence is asked about.
    ZEBDate until;
    ReminderFrequency frequency = ReminderFrequency::never;
    /// Numbers with units, such as "1 day 30 min".
    ZEBString lead;
    /// Read from its stored record rather than from a quick-list line, which holds only the fields above.
    bool isFromDatabase = false;

    /// The first occurrence on or after `day`. When there is none the result is blank or before `day`.
    ZEBDate nextOccurrence(ZEBDate day) const;
    bool isCurrentEvent(ZEBDate day) const;
    /// The days on which it occurs in the month of `day`, counted from 1.
    std::bitset<32> daysInMonthOf(ZEBDate day) const;

    ReminderLead parseReminderLead() const;
    /// The occurrence that the event's reminder is active for, or the blank date. With a blank `now` only the
    /// day counts.
    ZEBDate remindedOccurrence(ZEBDate day, ZEBTime now = {}) const;
    bool isActiveReminder(ZEBDate day, ZEBTime now = {}) const {
        return remindedOccurrence(day, now).isSet();
    }
    /// Whether the reminder is active and its frequency says that it should come up.
    bool isCurrentReminder(ZEBDate day, ZEBTime now) const;

    ZEBString makeEventDetailsDataString() const;
    ZEBString makeDataStringUsingAssociatedRec(EventText form = EventText::full) const;

    /// What a quick list holds for the event after its record number.
    ZEBString makeQuickListLine() const;
    /// The event that such a text stands for. Missing words read as 0, and a garbled one gives an event that
    /// never occurs.
    static ZEBCalendarEvent readQuickListLine(RecNum recNum, QStringView text);

    /// A record that shows the event as of one occurrence. It is for display and must not be saved. An event
    /// read from the database gives its stored record, whole, with the occurrence in field 1; one read from
    /// a quick list gives a new record with the line's fields and link. Null after a failed check.
    RecPtr<ZEBItem> makeShownRec(ZEBDate occurrence) const;
};

/// The record that an event record belongs to, or null.
RecPtr<ZEBItem> FirstLinkedItem(const ZEBItem& event);

/// Every event, read from the event type's quick list when it has one and otherwise from the database. Any
/// thread may ask. Empty, after a message, when the quick list cannot be read.
std::vector<ZEBCalendarEvent> GetCalendarEvents();
