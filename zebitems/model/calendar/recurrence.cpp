#include <algorithm>
#include <optional>

#include "zebitems/model/calendar/calendar_event.h"

namespace {

constexpr int daysPerWeek = 7;
constexpr int december = 12;

bool IsImpossible(ZEBDate date) {
    return date.isSet() && !date.isValid();
}

/// A day that the month lacks becomes its last. None beyond the last year.
std::optional<ZEBDate> ClampedDate(int day, int month, int year) {
    if (year > ZEBDate::lastYear) return std::nullopt;
    return ZEBDate(std::min(day, ZEBDate::daysInMonth(month, year)), month, year);
}

ZEBDate NextWeekly(ZEBDate start, ZEBDate day) {
    const int ahead = (ZEBDate::daysBetweenDates(day, start) % daysPerWeek + daysPerWeek) % daysPerWeek;
    return ahead == 0 || day.addDays(ahead) ? day : ZEBDate();
}

std::optional<ZEBDate> NextMonthly(ZEBDate start, ZEBDate day) {
    if (day.day() <= start.day()) return ClampedDate(start.day(), day.month(), day.year());
    if (day.month() == december) return ClampedDate(start.day(), 1, day.year() + 1);
    return ClampedDate(start.day(), day.month() + 1, day.year());
}

std::optional<ZEBDate> NextYearly(ZEBDate start, ZEBDate day) {
    const bool isPast = std::pair(day.month(), day.day()) > std::pair(start.month(), start.day());
    return ClampedDate(start.day(), start.month(), day.year() + (isPast ? 1 : 0));
}

}  // namespace

ZEBDate ZEBCalendarEvent::nextOccurrence(ZEBDate day) const {
    if (!day.isValid() || IsImpossible(date) || IsImpossible(from) || IsImpossible(until)) return {};
    if (date == day || recurrence == Period::none) return date;
    if (from.isSet() && from >= day) return from;
    if (until.isSet() && day > until) return {};

    // Only `from` is a lower bound. The event's date is a mere anchor, which also works backwards.
    const ZEBDate start = from.isSet() ? from : date;
    if (!start.isSet()) return {};
    switch (recurrence) {
        case Period::daily: return day;
        case Period::weekly: return NextWeekly(start, day);
        // Past the last month or year there is, the event's own date stands. It is still to come when `from`
        // moved the start away from it, and otherwise lies before `day`, so that the event does not occur.
        case Period::monthly: return NextMonthly(start, day).value_or(date);
        case Period::yearly: return NextYearly(start, day).value_or(date);
        default: return {};
    }
}

bool ZEBCalendarEvent::isCurrentEvent(ZEBDate day) const {
    return associatedRecNum && day.isSet() && nextOccurrence(day) == day;
}

std::bitset<32> ZEBCalendarEvent::daysInMonthOf(ZEBDate day) const {
    std::bitset<32> days;
    if (!associatedRecNum || !day.isValid()) return days;

    // The codes of a month's days are consecutive.
    const int dayZero = day.code() - day.day();
    const int last = dayZero + ZEBDate::daysInMonth(day.month(), day.year());
    for (int code = dayZero + 1; code <= last;) {
        const int next = nextOccurrence(ZEBDate::fromCode(code)).code();
        if (next < code) break;
        if (next == code) days.set(code - dayZero);
        code = std::max(next, code + 1);
    }
    // The event's own date occurs even where the recurrence passes over it.
    if (date.code() > dayZero && date.code() <= last && isCurrentEvent(date)) days.set(date.code() - dayZero);
    return days;
}
