/*
 * Finds the calendar's record types by name and keeps each answer in a static table indexed by
 * CalendarType. An answer counts only while ZEBRecDef::generation() is unchanged. The mutex guards
 * the kept type and generation, while the names stay constant and are read without it.
 */
#include "zebitems/model/calendar/calendar_types.h"

#include <mutex>

#include "zebitems/model/item/item_def.h"
#include "zebprog/core/check.h"

namespace {

struct KnownType {
    QStringView name;
    const char* check = "Type != 0";
    RecType type = 0;
    std::uint64_t generation = 0;
};

std::mutex knownTypesMutex;

KnownType& Known(CalendarType type) {
    // In the order of CalendarType.
    static KnownType types[] = {
        {u"Event Details"}, {u"Day"}, {u"Action"}, {u"Appointment"}, {u"Reminder", "ReminderType != 0"},
    };
    return types[static_cast<int>(type)];
}

}  // namespace

RecType FindCalendarType(CalendarType type, TypeNeed need) {
    KnownType& known = Known(type);
    // Taken before the search, so that a definition changed meanwhile makes the next call search
    // again.
    const std::uint64_t generation = ZEBRecDef::generation();
    // The lock ends with this statement, so the search runs unlocked. A missing type, 0, is
    // searched for on each call.
    if (const std::lock_guard lock(knownTypesMutex); known.type && known.generation == generation) {
        return known.type;
    }
    const RecType found = ZEBItemDef::getDefType(known.name.toString());
    if (need == TypeNeed::required) Check(found, known.check);

    const std::lock_guard lock(knownTypesMutex);
    known.type = found;
    known.generation = generation;
    return found;
}

bool IsOfCalendarType(const ZEBRec& rec, CalendarType type) {
    // Asking the name first spares a search of the definitions when there is no such type.
    return rec.recDef() && SameText(rec.recDef()->name(), Known(type).name) &&
           rec.recType() == FindCalendarType(type, TypeNeed::optional);
}
