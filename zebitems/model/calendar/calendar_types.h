#pragma once

#include "zebprog/core/field_type.h"
#include "zebprog/core/numbers.h"

class ZEBRec;

// The calendar has no record types of its own: it works on user types that it finds by name. Any thread
// may ask. An answer is kept until a definition changes.

/// Whether a type that does not exist fails a check. Either way the answer is 0.
enum class TypeNeed { required, optional };

/// The user types that the calendar knows by name.
enum class CalendarType { eventDetails, day, action, appointment, reminder };

RecType FindCalendarType(CalendarType type, TypeNeed need = TypeNeed::required);
/// It is no fault when there is no such type.
bool IsOfCalendarType(const ZEBRec& rec, CalendarType type);

/// "Day": shown for a day of the calendar.
struct ZEBCalendarDay {
    enum Field : FieldNum { dateField = 1 };

    static RecType findRecType(TypeNeed need = TypeNeed::required) {
        return FindCalendarType(CalendarType::day, need);
    }
};

/// "Action": something to do.
struct ZEBAction {
    enum Field : FieldNum {
        subjectField = 1,
        dateField = 3,
        timeField = 4,
        descriptionField = 7,
        notesField = 8,
    };

    static RecType findRecType(TypeNeed need = TypeNeed::required) {
        return FindCalendarType(CalendarType::action, need);
    }
};

/// "Appointment": somewhere to be.
struct ZEBAppointment {
    enum Field : FieldNum {
        dateField = 2,
        timeField = 3,
        placeField = 5,
        subjectField = 6,
        descriptionField = 7,
        notesField = 8,
    };

    static RecType findRecType(TypeNeed need = TypeNeed::required) {
        return FindCalendarType(CalendarType::appointment, need);
    }
};
