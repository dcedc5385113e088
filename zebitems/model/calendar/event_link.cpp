/*
 * Adds or removes a record's calendar event in step with saving the record. The event is stored
 * before the record is, so undo() has to delete an added one, whereas a removed event is deleted
 * only in finish(), or in settle() when the stored record no longer links to it. Between these
 * steps added_ and removed_ hold the links concerned.
 */
#include "zebitems/model/calendar/event_link.h"

#include <utility>

#include "zebdb/transaction.h"
#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/item/item_def.h"

namespace {

/// An event that cannot be deleted has been reported. It has no link any more, so it never occurs.
void DeleteEvent(const ZEBLinkSubItem& link) {
    if (const auto event = FetchItem(link.linkedRecNum.asRecNum())) static_cast<void>(event->deleteRec());
}

}  // namespace

bool EventLinkChange::isOnCalendar(const ZEBItem& rec) {
    const RecType eventType = ZEBCalendarEvent::findRecType();
    return eventType && rec.linkList.findLinkedRecGivenRecType(eventType);
}

ResultCode EventLinkChange::prepareAdding(ZEBItem& rec, ZEBDate fallbackDate) {
    const auto event = ZEBCalendarEvent::newEvent();
    if (!event) return RC_NOT_FOUND;
    event->setField(ZEBCalendarEvent::personField, rec.getSpecialFieldAsInt(personFieldId));
    const FieldNum dateField = rec.findFirstFieldOfType(FIELD_TYPE_DATE);
    // A record whose date field is blank gets today, not fallbackDate.
    const ZEBDate date = dateField ? rec.field<ZEBDate>(dateField) : fallbackDate;
    event->setField(ZEBCalendarEvent::dateField, date.isSet() ? date : ZEBDate::today());
    if (const FieldNum timeField = rec.findFirstFieldOfType(FIELD_TYPE_TIME)) {
        event->setField(ZEBCalendarEvent::timeField, rec.field<ZEBTime>(timeField));
    }

    ZEBTransaction transaction(*event->db());
    ResultCode result = event->save();
    if (result == RC_OK) result = rec.addLink(event->recNum);
    if (result != RC_OK) return result;
    // Relies on addLink() putting the new link last; the list counts from 1.
    added_.push_back(Hold(rec.linkList.at(rec.linkList.count())));
    result = transaction.commit();
    if (result != RC_OK) {
        // Without this a later save of the record could store a link to an event that was never
        // committed.
        rec.linkList.destroyItem(*added_.back());
        added_.pop_back();
    }
    return result;
}

void EventLinkChange::prepareRemoving(ZEBItem& rec) {
    for (ZEBLinkSubItem& link : rec.linkList) {
        const auto linked = FetchItem(link.linkedRecNum.asRecNum());
        // Links to other kinds of records, and to events that are gone, stay as they are.
        if (!linked || !ZEBCalendarEvent::isEventRec(*linked)) continue;
        link.markDeleted();
        link.saveChanges();
        removed_.push_back(Hold(&link));
    }
}

void EventLinkChange::finish() {
    added_.clear();
    // Added events are already stored and linked, so they are just forgotten. The member is
    // emptied before the first deletion, so isPending() is false by then.
    for (const auto& link : std::exchange(removed_, {})) DeleteEvent(*link);
}

void EventLinkChange::settle(const ZEBItem* stored) {
    const auto isLinked = [stored](const ZEBLinkSubItem& link) {
        const auto leadsThere = [&](const ZEBLinkSubItem& each) {
            // Compares record numbers, because `stored` is another copy of the record with link
            // objects of its own.
            return each.linkedRecNum == link.linkedRecNum;
        };
        return stored && stored->linkList.findIf(leadsThere);
    };
    for (auto* links : {&added_, &removed_}) {
        for (const auto& link : std::exchange(*links, {})) {
            if (!isLinked(*link)) DeleteEvent(*link);
        }
    }
}

void EventLinkChange::undo() {
    // Clears the deleted mark alone and leaves the other status bits.
    for (const auto& link : std::exchange(removed_, {})) link->status &= ~STATUS_DELETED;
    for (const auto& link : std::exchange(added_, {})) {
        // The vector in the loop still holds the link, so DeleteEvent() can read its number after
        // it has left the list.
        if (ZEBRecArray* links = link->ownerArray()) links->destroyItem(*link);
        DeleteEvent(*link);
    }
}
