/*
 * Checks how a lead text becomes minutes, days and months, when a reminder is active, and when it
 * is due to come up. The window tests step a clock minute by minute and write what they see as
 * text, which is compared with the expected spans or moments. Whether a reminder is due also
 * depends on the date on which reminders were last shown. That date outlives a single case, so the
 * tests that ask for due reminders clear it first.
 */
#include "zebitems/model/calendar/reminders.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/message_log.h"
#include "zebitems/model/calendar/calendar_event.h"

namespace {

using enum ReminderFrequency;

ZEBCalendarEvent Event(ZEBDate date, ZEBTime time, const char* lead, ReminderFrequency frequency) {
    return {.associatedRecNum = 1, .date = date, .time = time, .frequency = frequency, .lead = lead};
}

// Writes minute 810 of 10 March as "3/10 13:30". The hour is not padded and the year is left out,
// so expected texts must follow the same form.
ZEBString Stamp(ZEBDate day, int minute) {
    return ZEBString::asprintf("%d/%d %d:%02d", day.month(), day.day(), minute / 60, minute % 60);
}

/// Calls `visit` for each minute of the days up to the one after the event.
void StepClock(const ZEBCalendarEvent& event, int daysBefore,
               const std::function<void(ZEBDate, int)>& visit) {
    ZEBDate day = event.date;
    day.addDays(-daysBefore);
    // The difference is negative before the event, 0 on its day and 1 on the day after. With 4
    // days before 10 March the clock runs from 6 to 11 March; the extra day lets a span that lasts
    // until 23:59 be seen to end.
    for (; ZEBDate::daysBetweenDates(event.date, day) <= 1; day.addDays(1)) {
        for (int minute = 0; minute < ZEBTime::minutesPerDay; ++minute) visit(day, minute);
    }
}

const ZEBDate march10(10, 3, 1999);
const ZEBTime twoPm(14, 0);

TEST(ReminderLeads, AreReadAsTotalsOfMinutesDaysAndMonths) {
    // A total too large for an int stops at this value and does not wrap around.
    constexpr int most = std::numeric_limits<int>::max();
    // The lead is listed as minutes, days, months. A number without a unit counts as minutes, and
    // larger units are folded in: "1y, 2 weeks and 3 hours" gives 3 * 60 = 180 minutes, 14 days
    // and 12 months. Text without a number gives an empty lead.
    const struct {
        const char* text;
        ReminderLead lead;
    } cases[] = {
        {"2 D 30", {30, 2, 0}},
        {"2days 30min", {30, 2, 0}},
        {"30 2d", {30, 2, 0}},
        {"30\n2\nd", {30, 2, 0}},
        {"1 Mo 1 Min", {1, 0, 1}},
        {"1y, 2 weeks and 3 hours", {180, 14, 12}},
        {"-5 m", {5, 0, 0}},
        {"soon", {}},
        {"99999999999999999999", {most, 0, 0}},
        {"2000000000 h 2000000000 w 2000000000 mo 2000000000 y", {most, most, most}},
    };
    for (const auto& [text, lead] : cases) {
        const auto event = Event(march10, twoPm, text, daily);
        EXPECT_EQ(event.parseReminderLead(), lead) << text;
        // The lead must also survive being written to a quick list line and read back, even when
        // its text holds a comma or line breaks.
        EXPECT_EQ(ZEBCalendarEvent::readQuickListLine(1, event.makeQuickListLine()).parseReminderLead(), lead)
            << text;
    }
}

TEST(Reminders, AreActiveInTheirWindows) {
    // Minutes alone give one stretch that ends at the event time, and days alone give whole days.
    // Together they repeat the stretch on each day: "1 D 30" is active from 13:30 to 14:00 on both
    // 9 and 10 March. Without an event time the whole day counts. A span from 3/6 0:00 only says
    // that the reminder was already active when the clock started.
    const struct {
        ZEBTime time;
        const char* lead;
        const char* spans;
    } cases[] = {
        {twoPm, "", "3/10 14:00-3/10 14:00"},
        {twoPm, "30", "3/10 13:30-3/10 14:00"},
        {twoPm, "1 D", "3/9 0:00-3/10 23:59"},
        {twoPm, "1 D 30", "3/9 13:30-3/9 14:00, 3/10 13:30-3/10 14:00"},
        {{}, "30", "3/10 0:00-3/10 23:59"},
        {{0, 10}, "30", "3/9 23:40-3/10 0:10"},
        {{0, 10}, "1 D 30", "3/8 23:40-3/9 0:10, 3/9 23:40-3/10 0:10"},
        {twoPm, "24 H", "3/9 14:00-3/10 14:00"},
        {twoPm, "48 H", "3/8 14:00-3/10 14:00"},
        {twoPm, "99999999999", "3/6 0:00-3/10 14:00"},
        {twoPm, "99999999999 D", "3/10 0:00-3/10 23:59"},
        {twoPm, "30000 D", "3/6 0:00-3/10 23:59"},
        {twoPm, "200 Y", "3/10 0:00-3/10 23:59"},
    };
    for (const auto& [time, lead, expected] : cases) {
        const auto event = Event(march10, time, lead, daily);
        ZEBString spans;
        ZEBString lastActive;
        StepClock(event, 4, [&](ZEBDate day, int minute) {
            const bool active = event.isActiveReminder(day, {minute / 60, minute % 60});
            // lastActive is empty while the reminder is inactive, so it also serves as the state
            // of the span. For "30" the span opens at 13:30, lastActive moves on to 14:00, and the
            // first inactive minute, 14:01, closes the span with it.
            if (active && lastActive.isEmpty()) AppendPart(spans, ", ", Stamp(day, minute));
            if (!active && !lastActive.isEmpty()) spans += '-' + lastActive;
            lastActive = active ? Stamp(day, minute) : ZEBString();
        });
        EXPECT_EQ(spans, expected) << lead;
    }
}

TEST(Reminders, ComeUpAsOftenAsTheirFrequencySays) {
    const ZEBDate july31(31, 7, 1999);
    // Intervals count from the start of the window and not back from the event: a lead of 12
    // minutes begins at 13:48, so every5Minutes gives 13:48, 13:53 and 13:58. They carry on across
    // midnight, and months that are too short use their last day, as in 5/31, 6/30, 7/31.
    const struct {
        ZEBCalendarEvent event;
        const char* due;
        // Must reach back past the start of the lead, or the first due moments are missed: "16 D"
        // begins on 22 February, hence 20 days.
        int daysBefore = 3;
        /// Another reminder has brought the window up at midnight.
        bool shownEarlier = false;
    } cases[] = {
        {Event(march10, twoPm, "1 D", never), ""},
        {Event(march10, twoPm, "1 D", ReminderFrequency(14)), ""},
        {Event(march10, twoPm, "2 D", once), "3/8 0:00"},
        {Event(march10, twoPm, "30", once), "3/10 13:30", 3, true},
        {Event(march10, {0, 10}, "30", once), "3/9 23:40"},
        {Event(march10, twoPm, "48 H", once), "3/8 14:00", 3, true},
        {Event(march10, twoPm, "12", every5Minutes), "3/10 13:48, 3/10 13:53, 3/10 13:58"},
        {Event(march10, {0, 10}, "30", every15Minutes), "3/9 23:40, 3/9 23:55, 3/10 0:10", 3, true},
        {Event(march10, twoPm, "1 H", every30Minutes), "3/10 13:00, 3/10 13:30, 3/10 14:00"},
        {Event(march10, twoPm, "90", hourly), "3/10 12:30, 3/10 13:30"},
        {Event(march10, twoPm, "3 H", every2Hours), "3/10 11:00, 3/10 13:00"},
        {Event(march10, {}, "", every6Hours), "3/10 0:00, 3/10 6:00, 3/10 12:00, 3/10 18:00"},
        {Event(march10, twoPm, "1 D", daily), "3/9 0:00, 3/10 0:00"},
        {Event(march10, twoPm, "1 D", daily), "", 3, true},
        {Event(march10, twoPm, "16 D", weekly), "2/22 0:00, 3/1 0:00, 3/8 0:00", 20},
        {Event(march10, twoPm, "16 D", every2Weeks), "2/22 0:00, 3/8 0:00", 20},
        {Event(july31, twoPm, "2 MO", monthly), "5/31 0:00, 6/30 0:00, 7/31 0:00", 70},
        {Event(july31, twoPm, "7 MO", every6Months), "12/31 0:00, 6/30 0:00", 220},
    };
    for (const auto& each : cases) {
        // Clears the date left by the previous case, which could otherwise keep this one from
        // coming up.
        GetOrSetDateRemindersLastShown({}, true);
        ZEBString due;
        StepClock(each.event, each.daysBefore, [&](ZEBDate day, int minute) {
            // Set before the question is asked, from minute 0 on. This silences the daily reminder
            // that starts at midnight, while "30" still comes up at 13:30 because its window opens
            // later in the day.
            if (each.shownEarlier) GetOrSetDateRemindersLastShown(day);
            if (!each.event.isCurrentReminder(day, {minute / 60, minute % 60})) return;
            AppendPart(due, ", ", Stamp(day, minute));
            // Records the showing as the program would after a reminder came up. With "1 D" and
            // daily, 3/9 0:00 is due, the other minutes of that day are not, and 3/10 0:00 is due
            // again.
            GetOrSetDateRemindersLastShown(day);
        });
        EXPECT_EQ(due, each.due) << each.event.makeQuickListLine().toStdString();
    }
    GetOrSetDateRemindersLastShown({}, true);
}

// With an event at 0:10 and a lead of 30 minutes the window opens at 23:40 the day before. At
// 23:50 on 20 March the reminder therefore belongs to the 21st, while at 0:05 it still belongs to
// the 20th.
TEST(Reminders, OfARecurringEventLookToTheNextOccurrence) {
    auto event = Event(march10, {0, 10}, "30", once);
    event.recurrence = Period::daily;
    EXPECT_EQ(event.remindedOccurrence({20, 3, 1999}, {23, 50}).text(), "03/21/1999");
    EXPECT_EQ(event.remindedOccurrence({20, 3, 1999}, {0, 5}).text(), "03/20/1999");
    // An event with record number 0 gives no reminder, even on its own date.
    event.associatedRecNum = 0;
    EXPECT_FALSE(event.isActiveReminder(march10));
}

TEST(Reminders, LeadUpToTheEventDateWhenTheRecurrenceRunsPastTheLastYear) {
    // Yearly from 1 March 2075, which has no next year; the event's own date is still to come.
    auto event = Event({20, 12, 2075}, {}, "1 MO", daily);
    event.recurrence = Period::yearly;
    event.from = {1, 3, 2075};
    GetOrSetDateRemindersLastShown({}, true);
    // One month before 20 December is 20 November, so 1 December lies inside the window and 19
    // November just before it.
    EXPECT_EQ(event.remindedOccurrence({1, 12, 2075}).text(), "12/20/2075");
    EXPECT_TRUE(event.isCurrentReminder({1, 12, 2075}, {9, 0}));
    EXPECT_FALSE(event.isActiveReminder({19, 11, 2075}));
    // The fallback to the event date serves the reminder only; the event itself does not fall on
    // the day of the reminder.
    EXPECT_FALSE(event.isCurrentEvent({1, 12, 2075}));
    // A date that is already past gives no reminder.
    event.date = {1, 2, 2075};
    EXPECT_FALSE(event.isActiveReminder({1, 12, 2075}));
}

}  // namespace
