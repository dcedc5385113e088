// Working out a month of the calendar.
#include <deque>
#include <random>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "tests/support/ical_recurrence.h"
#include "zebdb/database.h"
#include "zebdb/transaction.h"
#include "zebitems/model/calendar/day_events.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/definition_item.h"

namespace {

// The three constants must agree, as April has 30 days. lastDay bounds the day loops and spaces
// out the numbers that stand for an event on a day.
constexpr int year = 2030;
constexpr int month = 4;
constexpr int lastDay = 30;

/// The days of one month for events in memory. libical has its rules parsed beforehand too.
Figures Occurrences() {
    constexpr int count = 10'000;
    // Left at its default seed, the generator gives the same sequence in every run.
    std::mt19937 random;
    std::vector<ZEBCalendarEvent> events;
    std::deque<IcalRecurrence> rules;
    for (int index = 0; index < count; ++index) {
        // A deque does not move its elements when it grows at the end, so the rules stay where
        // they were built.
        rules.emplace_back(events.emplace_back(RandomRecurringEvent(random, year - 10, year)));
    }

    const ZEBDate first(1, month, year);
    const ZEBDate last(lastDay, month, year);
    const auto ours = [&](int) {
        Found found;
        for (int index = 0; index < count; ++index) {
            const auto days = events[index].daysInMonthOf(first);
            for (int day = 1; day <= lastDay; ++day) {
                // Event and day make one number: event 2 on day 5 gives 2 * 30 + 5 = 65. Days run
                // from 1 to 30, so no two pairs share a number.
                if (days[day]) found.add(index * lastDay + day);
            }
        }
        return found;
    };
    const auto ical = [&](int) {
        Found found;
        for (int index = 0; index < count; ++index) {
            // Found depends on order, so forEach has to report the days of an event in ascending
            // order, as the loop over `days` does.
            rules[index].forEach(first, last, [&](ZEBDate day) { found.add(index * lastDay + day.day()); });
        }
        return found;
    };
    return Compare(ours, ical);
}

// A type that has the name already is returned as it is, without comparing its fields to the list.
// A new one is known by the record number of its definition, which is read after the save.
RecType FindOrDefineType(const ZEBString& name, std::initializer_list<FieldType> fields) {
    if (const RecType type = ZEBItemDef::getDefType(name)) return type;
    const auto def = NewItem<AItemDefItem>(itemDefType);
    def->name = name;
    for (const FieldType type : fields) def->fieldDefs.addNew()->type = type;
    Require(def->save() == RC_OK, "defining " + name);
    return def->recNum;
}

/// Appointments all over the year, of which every fourth recurs. Gives how many lines the month should show.
qsizetype AddEvents(int count) {
    constexpr auto text = FIELD_TYPE_STRING, number = FIELD_TYPE_INT;
    constexpr auto date = FIELD_TYPE_DATE, time = FIELD_TYPE_TIME;
    const RecType appointments =
        FindOrDefineType("Appointment", {number, date, time, time, text, text, text, text});
    if (!ZEBCalendarEvent::findRecType(TypeNeed::optional)) {
        const auto index = NewItem<AIndexItem>(indexType);
        index->name = "Events";
        index->indexedType =
            FindOrDefineType("Event Details", {date, time, number, number, date, date, number, text});
        index->quickList = 1;
        Require(index->save() == RC_OK, "saving the quick list");
    }

    std::mt19937 random;
    qsizetype lines = 0;
    // The types and the index are stored before this. From here all appointments and events share
    // one commit.
    ZEBTransaction transaction(*ItemDb());
    for (int index = 0; index < count; ++index) {
        ZEBCalendarEvent event = RandomRecurringEvent(random, year, year);
        // Events 0, 4, 8 and so on keep their recurrence, so 250 of 1'000 recur. This has to come
        // before the counting and the saving, or the expected lines would not fit the stored
        // event.
        if (index % 4 != 0) event.recurrence = Period::none;
        // The expectation is counted day by day from the event in memory: one that falls on four
        // days of the month adds four lines.
        for (int day = 1; day <= lastDay; ++day) lines += event.isCurrentEvent({day, month, year});

        const auto appointment = NewItem(appointments);
        appointment->setField(ZEBAppointment::subjectField, "Meeting " + ZEBString::number(index));
        Require(appointment->save() == RC_OK, "saving an appointment");
        event.associatedRecNum = 0;
        // The appointment is saved first because the link needs its record number.
        const auto rec = event.makeShownRec(event.date);
        rec->addLink(appointment->recNum);
        Require(rec->save() == RC_OK, "saving an event");
    }
    Require(transaction.commit() == RC_OK, "storing the events");
    return lines;
}

// Works on a private copy of the folder, so the added events do not reach other cases. `events`
// must be from 1 to 10'000, since the integer division below would otherwise give no operation per
// round.
double TimeMonth(int events, int people) {
    const People data(people, People::Use::change);
    const qsizetype expectedLines = AddEvents(events);
    // Rounds are equally long at every size, so that a busy machine interrupts them alike.
    const Timing timing{.rounds = 41, .operations = 10'000 / events};
    const auto loadMonths = [&](int) {
        // With 10'000 events a round loads the month once, with 1'000 ten times. Measure divides
        // by the same count, so the figure is for one load.
        for (int load = 0; load < timing.operations; ++load) {
            qsizetype lines = 0;
            for (const QStringList& day : LoadMonthTexts({1, month, year})) lines += day.size();
            // Without the first condition, an empty month would pass if nothing had been expected
            // either.
            Require(lines > 0 && lines == expectedLines, "the month shows every occurrence");
        }
    };
    return Measure(loadMonths, timing);
}

const BenchCase occurrences("occurrences", Occurrences);
// Ten times the events: a ratio near 10 means that the time grows in step with them, a ratio near
// 1 that it hardly depends on them.
const BenchCase monthGrowth("month-growth", [] {
    return Figures{TimeMonth(10'000, 0), TimeMonth(1'000, 0)};
});
// The events are equal on both sides and only the people differ, 100'000 against none, so the
// ratio shows what unrelated records cost.
const BenchCase monthIdle("month-idle", [] {
    return Figures{TimeMonth(1'000, fullSize), TimeMonth(1'000, 0)};
});

}  // namespace
