/*
 * Builds calendar events from stored records or from quick-list lines, and turns them back into
 * records for display. GetCalendarEvents() first makes an unsaved sample to test the event type,
 * then reads the quick list or, when the type has none, searches the database. Events from that
 * search are marked isFromDatabase, and makeShownRec() relies on the mark to choose between
 * fetching the stored record and filling a new one. Wherever an event and a record meet,
 * CheckEventFields() comes first, because the fields belong to a user type.
 */
#include "zebitems/model/calendar/calendar_event.h"

#include "zebitems/model/index/quick_list.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

using Event = ZEBCalendarEvent;

/// Has the record report the field when it does not hold a `Value`.
template <class Value>
bool CheckField(const ZEBRec& rec, FieldNum number) {
    if (rec.findField<Value>(number)) return true;
    rec.field<Value>(number);
    return false;
}

/// The user can change the type. Only the first field that does not fit is reported.
bool CheckEventFields(const ZEBRec& rec) {
    return CheckField<ZEBDate>(rec, Event::dateField) && CheckField<ZEBTime>(rec, Event::timeField) &&
           CheckField<ZEBInt>(rec, Event::personField) && CheckField<ZEBInt>(rec, Event::recurrenceField) &&
           CheckField<ZEBDate>(rec, Event::fromField) && CheckField<ZEBDate>(rec, Event::untilField) &&
           CheckField<ZEBInt>(rec, Event::frequencyField) && CheckField<ZEBString>(rec, Event::leadField);
}

std::vector<Event> ReadEvents(QByteArray quickList) {
    std::vector<Event> events;
    // The line ends must be counted before quickList is moved into the reader.
    events.reserve(quickList.count('\n'));
    QuickListReader reader(std::move(quickList));
    while (const auto line = reader.next()) {
        events.push_back(Event::readQuickListLine(line->recNum, line->text()));
    }
    return events;
}

std::vector<Event> FetchEvents(const ZEBItemDef& def) {
    std::vector<Event> events;
    ZEBItemSearch search(itemTypeIndexNum, def.type());
    for (const auto& rec : def.records(&search)) {
        events.push_back(Event::of(*rec));
        // of() leaves the mark off, since it also serves records that were never stored.
        events.back().isFromDatabase = true;
    }
    return events;
}

}  // namespace

RecPtr<ZEBItem> ZEBCalendarEvent::newEvent() {
    const RecType type = findRecType();
    if (!type) return nullptr;
    auto event = NewItem(type);
    if (!Check(event, "Item != NULL") || !CheckEventFields(*event)) return nullptr;
    event->setField(recurrenceField, ZEBInt(Period::none));
    // The codes start at 1 for never, so a field left at 0 would hold no ReminderFrequency.
    event->setField(frequencyField, ZEBInt(ReminderFrequency::never));
    return event;
}

ZEBCalendarEvent ZEBCalendarEvent::of(const ZEBRec& rec) {
    // With only the record number set, associatedRecNum stays 0, and that keeps the event from
    // occurring.
    if (!CheckEventFields(rec)) return {.recNum = rec.recNum};
    const auto* item = dynamic_cast<const ZEBItem*>(&rec);
    // A record that is no ZEBItem has no link list and is treated like an item without links.
    const bool isLinked = item && !item->linkList.isEmpty();
    return {
        .recNum = rec.recNum,
        .associatedRecNum = isLinked ? (*item->linkList.begin()).linkedRecNum.asRecNum() : 0,
        .date = rec.field<ZEBDate>(dateField),
        .time = rec.field<ZEBTime>(timeField),
        .person = rec.field<ZEBInt>(personField).asRecNum(),
        .recurrence = static_cast<Period>(rec.field<ZEBInt>(recurrenceField).value()),
        .from = rec.field<ZEBDate>(fromField),
        .until = rec.field<ZEBDate>(untilField),
        .frequency = static_cast<ReminderFrequency>(rec.field<ZEBInt>(frequencyField).value()),
        .lead = rec.field<ZEBString>(leadField),
    };
}

RecPtr<ZEBItem> ZEBCalendarEvent::makeShownRec(ZEBDate occurrence) const {
    if (isFromDatabase && recNum != 0) {
        // An event that was deleted or changed its type since it was read falls through, and is
        // rebuilt from the fields held here.
        if (auto stored = FetchItem(recNum); stored && isEventRec(*stored)) {
            if (!CheckEventFields(*stored)) return nullptr;
            // A recurring event dated 3 May that is shown for 10 May gets 10 May in field 1, in
            // memory only.
            stored->setField(dateField, occurrence);
            // Setting the occurrence is no edit by the user, so the record must not count as
            // changed.
            stored->setChanged(false);
            return stored;
        }
    }
    auto rec = newEvent();
    if (!rec) return nullptr;
    if (associatedRecNum) rec->addLink(associatedRecNum, LinkKind::back);
    // The new record carries the stored event's number although it holds only the fields and the
    // link copied here.
    rec->recNum = recNum;
    rec->setField(dateField, occurrence);
    rec->setField(timeField, time);
    rec->setField(personField, ZEBInt(person));
    rec->setField(recurrenceField, ZEBInt(recurrence));
    rec->setField(fromField, from);
    rec->setField(untilField, until);
    rec->setField(frequencyField, ZEBInt(frequency));
    rec->setField(leadField, lead);
    rec->setChanged(false);
    return rec;
}

RecPtr<ZEBItem> FirstLinkedItem(const ZEBItem& event) {
    return event.linkList.getLinkedItem(firstItem);
}

std::vector<ZEBCalendarEvent> GetCalendarEvents() {
    // A type that is missing or does not fit is reported once here, not once for each event.
    const auto sample = Event::newEvent();
    if (!sample) return {};

    QByteArray quickList;
    const ResultCode result = LoadQuickList(sample->recType(), quickList);
    if (result == RC_OK) return ReadEvents(std::move(quickList));
    // RC_END is no failure here: the type has no quick list, so the records themselves are read.
    if (result == RC_END) return FetchEvents(*sample->itemDef());
    ZEBMsg::userMsg("Unable to load the Event Detail's quick list.", MsgStyle::notice);
    return {};
}
