/*
 * Words an event for display, from the record it is linked to or, without one, from its own
 * fields. MakeDataStringForEventDetails() makes a ZEBCalendarEvent of a record, and
 * makeDataStringUsingAssociatedRec() then chooses the wording by the type of the linked record.
 * The record from makeShownRec() supplies the texts of coded fields such as the person and the
 * recurrence. Only one link is followed for this: OwnDataString() describes a linked event by its
 * own details.
 */
#include "zebitems/model/calendar/event_text.h"

#include "zebprog/core/rec_def.h"

namespace {

/// "Ada Appt 03/05/1998 14:30". `kind` may be empty.
ZEBString OccasionText(const EventOccasion& occasion, const ZEBString& kind) {
    ZEBString text = occasion.person;
    AppendPart(text, " ", kind);
    if (!text.isEmpty()) text += ' ';
    text += occasion.date.text();
    if (occasion.time != ZEBTime()) text += ' ' + occasion.time.text();
    return text;
}

/// The long form for a type whose field numbers are those of `Type`.
template <class Type>
ZEBString LongText(const ZEBRec& rec, EventOccasion occasion, const ZEBString& kind, const ZEBString& what,
                   EventText form) {
    // The event's date goes first: an action dated 3 May whose event is dated 10 May reads 10 May.
    // The record's own date fills in only a blank one.
    if (!occasion.date.isSet()) occasion.date = rec.field<ZEBDate>(Type::dateField);
    if (!occasion.time.isSet()) occasion.time = rec.field<ZEBTime>(Type::timeField);
    ZEBString text = OccasionText(occasion, kind) + ": " + what;
    if (form == EventText::withNotes) AppendPart(text, "\nNOTES: ", rec.field<ZEBString>(Type::notesField));
    return text;
}

EventOccasion OccasionOf(const ZEBCalendarEvent& event, const ZEBRec& shown) {
    // Person 0, everybody, gives no name, so the text starts with the kind or the date.
    return {event.date, event.time,
            event.person ? shown.getField(ZEBCalendarEvent::personField) : ZEBString()};
}

/// The data string of an event would lead back here through its link, without end.
ZEBString OwnDataString(const ZEBRec& rec) {
    // If events A and B were linked to each other, A would ask B for its text and B would ask A
    // again. The definition's function shows beforehand that this would happen.
    const bool followsLink = rec.recDef()->dataStringFunction == MakeDataStringForEventDetails;
    return followsLink ? MakeDataStringUsingEventDetailsOnly(rec, nullptr, DataForm::full) : rec.dataString();
}

}  // namespace

ZEBString MakeActionEventText(const ZEBRec& action, const EventOccasion& occasion, EventText form) {
    ZEBString what = action.getField(ZEBAction::subjectField);
    AppendPart(what, " - ", action.field<ZEBString>(ZEBAction::descriptionField));
    return form == EventText::brief ? what : LongText<ZEBAction>(action, occasion, "Action", what, form);
}

ZEBString MakeAppointmentEventText(const ZEBRec& appointment, const EventOccasion& occasion, EventText form) {
    auto what = appointment.field<ZEBString>(ZEBAppointment::subjectField);
    // Subject "Dentist", place "Room 4" and description "check-up" give "Dentist at Room 4 -
    // check-up", but "Dentist - check-up" in the brief form.
    if (form != EventText::brief) {
        const auto place = appointment.field<ZEBString>(ZEBAppointment::placeField);
        if (!place.isEmpty()) what += " at " + place;
    }
    AppendPart(what, " - ", appointment.field<ZEBString>(ZEBAppointment::descriptionField));
    return form == EventText::brief ? what
                                    : LongText<ZEBAppointment>(appointment, occasion, "Appt", what, form);
}

ZEBString ZEBCalendarEvent::makeEventDetailsDataString() const {
    const auto shown = makeShownRec(date);
    if (!shown) return {};
    ZEBString text = OccasionText(OccasionOf(*this, *shown), {});
    if (recurrence != Period{}) text += ", Recurs " + shown->getField(recurrenceField);
    // Frequency codes start at 1, so 0 means that none was given, as when a quick-list line lacks
    // the word.
    if (frequency != ReminderFrequency{}) text += ", Remind " + shown->getField(frequencyField);
    return text;
}

ZEBString ZEBCalendarEvent::makeDataStringUsingAssociatedRec(EventText form) const {
    // Uses the event's own date, so a recurring event has the same text for each occurrence.
    const auto shown = makeShownRec(date);
    if (!shown) return {};
    const auto associated = FirstLinkedItem(*shown);
    // Also reached when there is a link but its record cannot be fetched.
    if (!associated) return OwnDataString(*shown);

    const bool isBrief = form == EventText::brief;
    // The brief form shows neither person nor time, so the occasion stays blank.
    const EventOccasion occasion = isBrief ? EventOccasion() : OccasionOf(*this, *shown);
    if (IsOfCalendarType(*associated, CalendarType::appointment)) {
        return MakeAppointmentEventText(*associated, occasion, form);
    }
    if (IsOfCalendarType(*associated, CalendarType::action)) {
        return MakeActionEventText(*associated, occasion, form);
    }
    const ZEBString what = OwnDataString(*associated);
    // For other types the name of the record definition stands where "Appt" or "Action" would.
    return isBrief ? what : OccasionText(occasion, associated->recDef()->name()) + ": " + what;
}

ZEBString MakeDataStringForEventDetails(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    // Fields are read by number, so a record of another type must be turned away before of() sees
    // it.
    if (!ZEBCalendarEvent::isEventRec(rec)) return {};
    return ZEBCalendarEvent::of(rec).makeDataStringUsingAssociatedRec();
}

ZEBString MakeDataStringUsingEventDetailsOnly(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    if (!ZEBCalendarEvent::isEventRec(rec)) return {};
    // Takes no wording from the linked record, which is what lets OwnDataString() end the chain
    // here.
    return ZEBCalendarEvent::of(rec).makeEventDetailsDataString();
}
