/*
 * Makes a completed recurring record due again by clearing its completion, moving its date on and
 * saving it; RollOver does not test for itself whether the record is completed and recurring.
 */
#include "zebitems/model/calendar/roll_over.h"

#include "zebitems/model/item/field_ids.h"

namespace {

Period FrequencyOf(const ZEBRec& rec) {
    return static_cast<Period>(rec.getSpecialFieldAsInt(frequencyFieldId).value());
}

void SetSpecialField(ZEBRec& rec, int specialId, const ZEBFieldInfo::Value& value) {
    if (const FieldNum number = rec.findSpecialFieldNum(specialId)) rec.setField(number, value);
}

}  // namespace

bool IsCompletedRecurringRec(const ZEBRec& rec) {
    // A frequency that was never chosen is 0, and has no next date to offer.
    return FrequencyOf(rec) > Period::none && rec.getSpecialFieldAsInt(completedFieldId) != 0;
}

ResultCode RollOver(ZEBRec& rec) {
    const bool wasChanged = rec.isChanged();
    const ZEBInt completed = rec.getSpecialFieldAsInt(completedFieldId);
    const auto date = rec.specialField<ZEBDate>(dateFieldId);
    ZEBDate nextDate = date;
    // Counts from the date in the record, not from today: a daily record dated 1 March and
    // completed on 5 March becomes due on 2 March.
    nextDate.addPeriod(FrequencyOf(rec), 1);

    SetSpecialField(rec, completedFieldId, ZEBInt(0));
    SetSpecialField(rec, dateFieldId, nextDate);
    const ResultCode result = rec.save();
    if (result != RC_OK) {
        SetSpecialField(rec, completedFieldId, completed);
        SetSpecialField(rec, dateFieldId, date);
        // Comes after the fields, so that the flag ends as it was, whatever setting them does to
        // it.
        rec.setChanged(wasChanged);
    }
    return result;
}
