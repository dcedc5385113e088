#include "zebitems/model/calendar/reminders.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>

#include "zebitems/model/calendar/calendar_event.h"
#include "zebprog/core/clock.h"

namespace {

constexpr int minutesPerHour = 60;
constexpr int daysPerWeek = 7;
constexpr int monthsPerYear = 12;

std::atomic<ZEBDate> dateLastShown;

bool IsDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

/// `total` plus `number` times `factor`, or the largest number there is.
int SaturatingSum(int total, int number, int factor) {
    const std::int64_t sum = total + std::int64_t{number} * factor;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

/// Adds `number` in the unit that `words` begin with.
void AddToLead(ReminderLead& lead, int number, QStringView words) {
    static constexpr struct {
        QStringView prefix;
        int ReminderLead::*total;
        int factor;
    } units[] = {
        {u"H", &ReminderLead::minutes, minutesPerHour}, {u"D", &ReminderLead::days, 1},
        {u"W", &ReminderLead::days, daysPerWeek},       {u"MO", &ReminderLead::months, 1},
        {u"Y", &ReminderLead::months, monthsPerYear},   {u"", &ReminderLead::minutes, 1},
    };
    for (const auto& [prefix, total, factor] : units) {
        if (!words.startsWith(prefix, Qt::CaseInsensitive)) continue;
        lead.*total = SaturatingSum(lead.*total, number, factor);
        return;
    }
}

/// No earlier than the first day there is.
ZEBDate DaysBefore(ZEBDate date, int days) {
    return days == 0 || date.addDays(-days) ? date : ZEBDate(1, 1, ZEBDate::firstYear);
}

/// A reminder that is active.
struct Reminder {
    ZEBDate occurrence;
    ZEBDate firstDay;
    /// Since its time window opened, or since midnight when it has none.
    int elapsedMinutes = 0;
    bool hasWindow = false;
};

// The lead's days and months give the days on which a reminder is active. Its minutes narrow each of them to
// a window that ends at the event's time, and that begins on an earlier day when it is long enough.
std::optional<Reminder> FindActiveReminder(const ZEBCalendarEvent& event, ZEBDate day, ZEBTime now) {
    if (!event.associatedRecNum || event.frequency == ReminderFrequency::never) return std::nullopt;
    const ReminderLead lead = event.parseReminderLead();
    const bool isTimed = event.time.isValid() && (lead.minutes > 0 || (lead.days == 0 && lead.months == 0));
    const bool hasWindow = isTimed && now.isSet();

    // Once today's window has closed, the one that can be open ends tomorrow or later.
    ZEBDate earliestEnd = day;
    if (hasWindow && now > event.time && !earliestEnd.addDays(1)) return std::nullopt;
    const ZEBDate occurrence = event.nextOccurrence(earliestEnd);
    if (!occurrence.isSet() || occurrence < earliestEnd) return std::nullopt;

    // Days or months that would reach before the first day there is leave the start where it was, so that
    // "60000 D" and "200 Y" agree. A time window that long is cut at the first day instead.
    ZEBDate start = occurrence;
    if (lead.days > 0) start.addDays(-lead.days);
    if (lead.months > 0) start.addMonths(-lead.months);
    const int beforeMidnight = isTimed ? lead.minutes - event.time.minutesSinceMidnight() : 0;
    const int earlierDays = beforeMidnight > 0 ? (beforeMidnight - 1) / ZEBTime::minutesPerDay + 1 : 0;
    const ZEBDate firstDay = DaysBefore(start, earlierDays);
    if (day < firstDay) return std::nullopt;
    if (!hasWindow) return Reminder{occurrence, firstDay, now.minutesSinceMidnight()};

    const int minutesLeft =
        ZEBDate::daysBetweenDates(day, std::max(earliestEnd, start)) * ZEBTime::minutesPerDay +
        event.time.minutesSinceMidnight() - now.minutesSinceMidnight();
    if (minutesLeft > lead.minutes) return std::nullopt;
    return Reminder{occurrence, firstDay, lead.minutes - minutesLeft, true};
}

/// Whether `day` is a multiple of `months` after `first`. The last day of a short month stands in for the
/// days that it lacks.
bool IsMonthsAfter(ZEBDate day, ZEBDate first, int months) {
    return day.day() == std::min(first.day(), ZEBDate::daysInMonth(day.month(), day.year())) &&
           ZEBDate::monthsBetweenDates(first, day) % months == 0;
}

}  // namespace

ReminderLead ZEBCalendarEvent::parseReminderLead() const {
    ReminderLead totals;
    for (qsizetype at = 0; at < lead.size(); ++at) {
        if (!IsDigit(lead[at])) continue;
        int number = 0;
        for (; at < lead.size() && IsDigit(lead[at]); ++at) {
            number = SaturatingSum(lead[at].digitValue(), number, 10);
        }
        // Line breaks and tabs count as blanks: the quick list removes line breaks, and a lead must read the
        // same from its line as from its record.
        AddToLead(totals, number, QStringView(lead).sliced(at).trimmed());
    }
    return totals;
}

ZEBDate ZEBCalendarEvent::remindedOccurrence(ZEBDate day, ZEBTime now) const {
    const auto reminder = FindActiveReminder(*this, day, now);
    return reminder ? reminder->occurrence : ZEBDate();
}

bool ZEBCalendarEvent::isCurrentReminder(ZEBDate day, ZEBTime now) const {
    const auto reminder = FindActiveReminder(*this, day, now);
    if (!reminder) return false;

    const bool notYetShown = !now.isSet() || GetOrSetDateRemindersLastShown() != day;
    const auto everyMinutes = [&](int minutes) {
        return notYetShown || reminder->elapsedMinutes % minutes == 0;
    };
    const auto everyDays = [&](int days) {
        return notYetShown && ZEBDate::daysBetweenDates(reminder->firstDay, day) % days == 0;
    };
    const auto everyMonths = [&](int months) {
        return notYetShown && IsMonthsAfter(day, reminder->firstDay, months);
    };
    const bool windowOpens = reminder->hasWindow && reminder->elapsedMinutes == 0;

    using enum ReminderFrequency;
    switch (frequency) {
        case once: return day == reminder->firstDay && (notYetShown || windowOpens);
        case every5Minutes: return everyMinutes(5);
        case every15Minutes: return everyMinutes(15);
        case every30Minutes: return everyMinutes(30);
        case hourly: return everyMinutes(minutesPerHour);
        case every2Hours: return everyMinutes(2 * minutesPerHour);
        case every6Hours: return everyMinutes(6 * minutesPerHour);
        case daily: return everyDays(1);
        case weekly: return everyDays(daysPerWeek);
        case every2Weeks: return everyDays(2 * daysPerWeek);
        case monthly: return everyMonths(1);
        case every6Months: return everyMonths(6);
        default: return false;
    }
}

ZEBDate GetOrSetDateRemindersLastShown(ZEBDate date, bool reset) {
    if (reset) {
        dateLastShown = ZEBDate();
    } else if (date != ZEBDate()) {
        dateLastShown = date;
    }
    return dateLastShown;
}

Moment Moment::now() {
    const QDateTime now = CurrentDateTime();
    return {{now.date().day(), now.date().month(), now.date().year()},
            {now.time().hour(), now.time().minute()}};
}

bool AnyReminderDue(Moment moment) {
    return std::ranges::any_of(GetCalendarEvents(), [&](const ZEBCalendarEvent& event) {
        return event.isCurrentReminder(moment.day, moment.time);
    });
}
