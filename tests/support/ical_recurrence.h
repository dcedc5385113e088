#pragma once

#include <libical/ical.h>

#include <random>

#include "zebitems/model/calendar/calendar_event.h"

/// An event that recurs from a random day of these years. Half of them have an end.
inline ZEBCalendarEvent RandomRecurringEvent(std::mt19937& random, int firstYear, int lastYear) {
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(random() % (high - low + 1));
    };
    const int year = between(firstYear, lastYear);
    const int month = between(1, 12);
    // The ends of months are where recurrences go wrong.
    const int day = between(between(0, 1) ? 1 : 28, ZEBDate::daysInMonth(month, year));
    ZEBCalendarEvent event;
    event.associatedRecNum = 1;
    event.recurrence = static_cast<Period>(between(2, 5));
    event.date = event.from = ZEBDate(day, month, year);
    if (ZEBDate until = event.from; between(0, 1) && until.addDays(between(0, 4000))) event.until = until;
    return event;
}

/// An event's recurrence as libical works it out: an opinion that owes nothing to our own rules.
class IcalRecurrence {
public:
    explicit IcalRecurrence(const ZEBCalendarEvent& event) : start_(toIcal(event.from)) {
        constexpr const char* frequencies[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
        QByteArray rule = QByteArray("FREQ=") + frequencies[int(event.recurrence) - int(Period::daily)];
        // Only this form moves a day that a month lacks to its last. It is the slower, so the others do
        // without.
        const bool clamps = event.recurrence >= Period::monthly && event.from.day() > 28;
        if (clamps) rule = "RSCALE=GREGORIAN;" + rule + ";SKIP=BACKWARD";
        rule_ = icalrecurrencetype_from_string(rule.constData());
        if (event.until.isSet()) rule_.until = toIcal(event.until);
    }
    IcalRecurrence(const IcalRecurrence&) = delete;
    IcalRecurrence& operator=(const IcalRecurrence&) = delete;
    ~IcalRecurrence() { icalmemory_free_buffer(rule_.rscale); }

    /// Calls `take` with each occurrence from `first` to `last`.
    template <class Take>
    void forEach(ZEBDate first, ZEBDate last, Take take) const {
        icalrecur_iterator* iterator = icalrecur_iterator_new(rule_, start_);
        if (!iterator) return;
        const icaltimetype begin = toIcal(first);
        if (icaltime_compare_date_only(begin, start_) <= 0 || icalrecur_iterator_set_start(iterator, begin)) {
            for (;;) {
                const icaltimetype next = icalrecur_iterator_next(iterator);
                if (icaltime_is_null_time(next) || next.year > last.year()) break;
                const ZEBDate day(next.day, next.month, next.year);
                if (day > last) break;
                if (day >= first) take(day);
            }
        }
        icalrecur_iterator_free(iterator);
    }

private:
    static icaltimetype toIcal(ZEBDate date) {
        icaltimetype time = icaltime_null_time();
        time.is_date = 1;
        time.year = date.year();
        time.month = date.month();
        time.day = date.day();
        return time;
    }

    icaltimetype start_;
    icalrecurrencetype rule_;
};
