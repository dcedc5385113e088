// The targets that read texts.
#include "tests/fuzz/targets.h"
#include "zebdb/quick_list_text.h"
#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/model/folder/drag_contents.h"
#include "zebprog/core/field_info.h"

namespace {

/// Asks the calendar's questions about the first and last days there are, and about the event's own.
void Place(const ZEBCalendarEvent& event) {
    const ZEBDate first(1, 1, ZEBDate::firstYear);
    const ZEBDate last(31, 12, ZEBDate::lastYear);
    for (const ZEBDate day : {first, last, event.date, event.from, event.until}) {
        // The event's own dates may come from the fuzzed text, and a date that is not valid has no
        // month or day to look up.
        if (!day.isValid()) continue;
        // The month's answers are indexed by the day's own number, not from zero: 31 December
        // looks at entry 31.
        Require(event.daysInMonthOf(day)[day.day()] == event.isCurrentEvent(day), "month and day agree");
        for (const ZEBTime now : {ZEBTime(), ZEBTime(0, 0), ZEBTime(23, 59), event.time}) {
            const ZEBDate reminded = event.remindedOccurrence(day, now);
            // The two checks share out both outcomes: an occurrence that is set must be a real
            // date no earlier than `day`, and one that is not set must go with no current
            // reminder.
            Require(!reminded.isSet() || (reminded.isValid() && reminded >= day), "reminders look ahead");
            Require(reminded.isSet() || !event.isCurrentReminder(day, now), "a due reminder is active");
        }
    }
}

}  // namespace

void FuzzQuickList(QByteArrayView bytes) {
    // The header comes first because this text is read back below as a whole quick list.
    QByteArray rewritten = quickListHeader.toByteArray();
    std::vector<RecNum> numbers;
    for (QuickListReader reader(bytes.toByteArray()); const auto line = reader.next();) {
        Place(ZEBCalendarEvent::readQuickListLine(line->recNum, line->text()));
        AppendQuickListLine(rewritten, line->recNum, line->text());
        numbers.push_back(line->recNum);
    }
    if (numbers.empty()) return;

    const RecNum dropped = numbers.front();
    // This takes out every copy of the number, as a record may have several lines: 5, 7, 5 leaves
    // 7.
    std::erase(numbers, dropped);
    for (const QByteArray& text : {bytes.toByteArray(), rewritten}) {
        std::vector<RecNum> kept;
        for (QuickListReader reader(WithoutQuickListLines(text, {dropped})); const auto line = reader.next();)
            kept.push_back(line->recNum);
        // Comparing whole vectors checks the order and the repeats of the remaining lines too, in
        // the text as it came and in the one built by appending.
        Require(kept == numbers, "dropping a record's lines keeps all the others");
    }
}

void FuzzDragContents(QByteArrayView bytes) {
    const ZEBString text = ZEBString::fromUtf8(bytes);
    if (const auto contents = DragContents::parse(text))
        Require(DragContents::parse(contents->text()) == contents, "contents read back as themselves");

    // Here the input is only the title, so parsing has to succeed, and nothing in the title may
    // spill into the two numbers. The title itself is not compared.
    const auto titled = DragContents::parse(DragContents{1, 2, text}.text());
    Require(titled && titled->recNum == 1 && titled->recType == 2, "no title changes the record");
}

void FuzzValueText(QByteArrayView bytes) {
    const ZEBString text = ZEBString::fromUtf8(bytes);
    for (const FieldType type : {FIELD_TYPE_INT, FIELD_TYPE_DATE, FIELD_TYPE_TIME, FIELD_TYPE_MONEY,
                                 FIELD_TYPE_NUMBER, FIELD_TYPE_DURATION}) {
        const auto value = ZEBFieldInfo::parse(type, text);
        if (!value) continue;
        const auto again = ZEBFieldInfo::parse(type, value->text());
        // The shown text may differ from what was typed, so the values are compared and not the
        // texts.
        Require(again && again->value() == value->value(), "a shown value reads back as itself");
    }

    const qsizetype half = LeftChars(text, CharCount(text) / 2).size();
    // The first half serves as the pattern for the second. No answer is expected of it, only that
    // the call comes back.
    IsMatch(text.first(half), text.sliced(half));
    Require(IsMatch(u"*", text), "a star takes any text");
}

void FuzzLeadText(QByteArrayView bytes) {
    // The fixed fields put the event ten minutes into a leap day, so that a lead of 11 minutes
    // already reaches back to 23:59 on 28 February.
    const ZEBCalendarEvent event{.recNum = 1,
                                 .associatedRecNum = 2,
                                 .date = {29, 2, 2000},
                                 .time = {0, 10},
                                 .recurrence = Period::monthly,
                                 .frequency = ReminderFrequency::every6Months,
                                 .lead = ZEBString::fromUtf8(bytes)};
    const ReminderLead lead = event.parseReminderLead();
    Require(lead.minutes >= 0 && lead.days >= 0 && lead.months >= 0, "no lead is negative");
    Place(event);

    const auto listed = ZEBCalendarEvent::readQuickListLine(event.recNum, event.makeQuickListLine());
    Require(listed.parseReminderLead() == lead, "a lead means the same in a quick list");
}
