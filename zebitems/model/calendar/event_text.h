#pragma once

#include "zebitems/model/calendar/calendar_event.h"

/// When and for whom an event is. A blank date or time is taken from the action or appointment.
struct EventOccasion {
    ZEBDate date;
    ZEBTime time;
    ZEBString person;
};

ZEBString MakeActionEventText(const ZEBRec& action, const EventOccasion& occasion, EventText form);
ZEBString MakeAppointmentEventText(const ZEBRec& appointment, const EventOccasion& occasion, EventText form);

// The data-string functions of events. They give an empty text for any other record.
ZEBString MakeDataStringForEventDetails(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form);
ZEBString MakeDataStringUsingEventDetailsOnly(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form);
