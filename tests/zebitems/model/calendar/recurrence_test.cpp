/*
 * Checks the recurrence answers of calendar events in three ways. Random events are compared with
 * libical as an outside reference, a table pins down single answers of nextOccurrence, and the day
 * mask of a month is compared with asking about each day in turn. The random generators have fixed
 * seeds, so a failing round can be run again.
 */
#include <gtest/gtest.h>

#include "tests/support/ical_recurrence.h"
#include "tests/support/message_log.h"

namespace {

// Takes the year first, while ZEBDate is built from day, month, year; swapping them here would
// disturb the dates of the whole file.
ZEBDate Date(int year, int month, int day) {
    return {day, month, year};
}

ZEBCalendarEvent Event(Period recurrence, ZEBDate date, ZEBDate from = {}, ZEBDate until = {}) {
    return {.associatedRecNum = 1, .date = date, .recurrence = recurrence, .from = from, .until = until};
}

TEST(Recurrence, FallsOnTheDaysThatLibicalGives) {
    std::mt19937 random(5);
    for (int round = 0; round < 600; ++round) {
        const auto event = RandomRecurringEvent(random, ZEBDate::firstYear, ZEBDate::lastYear);
        // Starts a year before from, so that days ahead of the bound are asked about too. A from
        // in 2000 gives 1 January 1999 to 31 December 2011, unless the supported years cut it
        // shorter.
        const int firstYear = std::max(event.from.year() - 1, ZEBDate::firstYear);
        const int lastYear = std::min(firstYear + 12, ZEBDate::lastYear);

        std::vector<int> theirs;
        IcalRecurrence(event).forEach(Date(firstYear, 1, 1), Date(lastYear, 12, 31),
                                      [&](ZEBDate day) { theirs.push_back(day.code()); });
        std::vector<int> ours;
        ZEBDate day = Date(firstYear, 1, 1);
        // The first day is asked about before any step. The result of addDays ends the loop when
        // no further step is possible, which the year test could not do if the window reaches the
        // last supported year.
        do {
            if (event.isCurrentEvent(day)) ours.push_back(day.code());
        } while (day.addDays(1) && day.year() <= lastYear);
        ASSERT_EQ(ours, theirs) << event.makeQuickListLine().toStdString();
    }
}

TEST(Recurrence, HasRulesOfItsOwnForTheEventDateAndTheBounds) {
    using enum Period;
    const ZEBDate wednesday = Date(1998, 1, 14);
    const ZEBDate february31 = Date(1998, 2, 31);
    // An empty expected date means that no occurrence is found. Until limits the day asked about
    // and not the answer: asking on 19 January 1998, the bound itself, still gives Wednesday the
    // 21st.
    const struct {
        const char* rule;
        ZEBCalendarEvent event;
        ZEBDate asked, expected;
    } cases[] = {
        {"a single event answers with its date", Event(none, wednesday), Date(1998, 3, 1), wednesday},
        {"the anchor works backwards", Event(weekly, wednesday), Date(1998, 1, 5), Date(1998, 1, 7)},
        {"also by months", Event(monthly, Date(1999, 1, 31)), Date(1996, 2, 10), Date(1996, 2, 29)},
        {"and by years", Event(yearly, Date(1996, 2, 29)), Date(1900, 1, 1), Date(1900, 2, 28)},
        {"from is a bound", Event(weekly, {}, wednesday), Date(1998, 1, 5), wednesday},
        {"the date occurs before from", Event(daily, wednesday, Date(1998, 6, 1)), wednesday, wednesday},
        {"and after until", Event(daily, wednesday, {}, Date(1997, 1, 1)), wednesday, wednesday},
        {"until bounds the asking", Event(weekly, wednesday, {}, Date(1998, 1, 19)), Date(1998, 1, 19),
         Date(1998, 1, 21)},
        {"nothing after until", Event(daily, wednesday, {}, Date(1998, 3, 10)), Date(1998, 3, 11), {}},
        {"no anchor", Event(daily, {}), wednesday, {}},
        {"unknown code", Event(Period(6), wednesday), Date(1998, 1, 15), {}},
        {"no week after the last", Event(weekly, wednesday), Date(2075, 12, 31), {}},
        {"past the last month, the date", Event(monthly, wednesday), Date(2075, 12, 20), wednesday},
        {"past the last year, the date", Event(yearly, wednesday), Date(2075, 2, 1), wednesday},
        {"which may lie ahead", Event(yearly, Date(2075, 12, 20), Date(2075, 3, 1)), Date(2075, 12, 1),
         Date(2075, 12, 20)},
        {"a month that ends the range", Event(monthly, wednesday), Date(2075, 12, 10), Date(2075, 12, 14)},
        {"impossible anchor", Event(monthly, february31), wednesday, {}},
        {"code beyond the last year", Event(daily, ZEBDate::fromCode(65535)), wednesday, {}},
    };
    for (const auto& [rule, event, asked, expected] : cases) {
        // Compared as text, so a failure prints readable dates along with the rule.
        EXPECT_EQ(event.nextOccurrence(asked).text(), expected.text()) << rule;
    }
}

TEST(Recurrence, TheMonthAgreesWithEachOfItsDays) {
    std::mt19937 random(6);
    // About one date in four is empty. The others fall in January to March 2000 with days up to
    // 31, so impossible ones such as 31 February come up as well.
    const auto nearby = [&] {
        return random() % 4 ? Date(2000, 1 + random() % 3, 1 + random() % 31) : ZEBDate();
    };
    for (int round = 0; round < 5000; ++round) {
        // The codes run from 0 to 6, and 6 is the unknown code of the table above.
        ZEBCalendarEvent event = Event(Period(random() % 7), nearby(), nearby(), nearby());
        event.associatedRecNum = round % 50;
        std::bitset<32> expected;
        // February 2000 has 29 days. Bits 0, 30 and 31 stay clear, so the comparison also catches
        // a mask that marks a day outside the month.
        for (int day = 1; day <= 29; ++day) expected[day] = event.isCurrentEvent(Date(2000, 2, day));
        ASSERT_EQ(event.daysInMonthOf(Date(2000, 2, 10)), expected)
            << event.makeQuickListLine().toStdString();
        // Every fiftieth round has record number 0, and such an event must fall on no day.
        ASSERT_TRUE(event.associatedRecNum || expected.none());
    }
}

}  // namespace
