/*
 * Runs one check box class in three modes, where the state comes from a sub-record's place in its
 * array, from a record's links or from the reminder thread. `setGeneralValue` derives the state
 * and `selected` reacts to a click. Only the default mode writes to the record through `getValue`;
 * the event mode just marks the record changed and remembers the choice, and the reminders mode
 * acts at once.
 */
#include "zebitems/ui/controls/advanced_check_box.h"

#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/model/item/item.h"
#include "zebitems/ui/calendar/reminder_thread.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/rec_view.h"

namespace {

ZEBSubRec* SubRecOf(FieldRef value) {
    auto* rec = dynamic_cast<ZEBSubRec*>(value.as<ZEBRec>());
    Check(rec, "CheckFlag (Rec->ramFlags, RECFLAG_SUBREC)");
    return rec;
}

bool IsDefault(const ZEBSubRec& rec) {
    // The flag holds a choice that the array does not know yet, so it comes before the array's own
    // default.
    if (rec.ramFlags & RECFLAG_MAKE_DEFAULT) return true;
    const ZEBRecArray* array = rec.ownerArray();
    // A new sub-record has number 0 and can be the default only as the first of its array. With a
    // stored default of 7, record 7 is the default, while record 9 or a new one is not.
    return array && (rec.recNum == 0 ? array->isEmpty() : rec.recNum == array->defaultRecNum());
}

std::vector<std::pair<RecNum, bool>> LinksOf(const ZEBRec& rec) {
    std::vector<std::pair<RecNum, bool>> links;
    const auto* item = dynamic_cast<const ZEBItem*>(&rec);
    // Positions count from 1. A record that is not an item gives an empty list.
    for (int position = 1; item && position <= item->linkList.count(); ++position) {
        const ZEBLinkSubItem* link = item->linkList.at(position);
        // The deleted mark is kept beside the number, so that marking a link deleted counts as a
        // change just as adding one does.
        if (link) links.emplace_back(link->linkedRecNum.asRecNum(), link->isDeleted());
    }
    return links;
}

}  // namespace

ZEBAdvancedCheckBox::ZEBAdvancedCheckBox(const Place& where, Mode mode) : ZEBCheckBox(where), mode_(mode) {
    onSelect([this] { selected(); });
}

void ZEBAdvancedCheckBox::lockInput(bool locked) {
    if (mode_ != Mode::reminders) ZEBCheckBox::lockInput(locked);
}

void ZEBAdvancedCheckBox::setGeneralValue(FieldRef value) {
    switch (mode_) {
        case Mode::defaultSubItem:
            if (const ZEBSubRec* rec = SubRecOf(value)) setChecked(IsDefault(*rec));
            break;
        case Mode::eventLink:
            if (const ZEBRec* rec = value.as<ZEBRec>()) showEventLink(*rec);
            break;
        case Mode::reminders: setChecked(ZEBReminderThread::isReminding()); break;
    }
}

void ZEBAdvancedCheckBox::showEventLink(const ZEBRec& rec) {
    // Shown again, as after a sub-view, a record keeps the user's unsaved choice until a save or a sub-view
    // has changed its links.
    if (&rec == chosenFor_ && rec.isChanged() && LinksOf(rec) == chosenWithLinks_) return;
    // Past this point the remembered choice no longer holds, and the box follows the stored links
    // again.
    chosenFor_ = nullptr;
    const auto* item = dynamic_cast<const ZEBItem*>(&rec);
    const RecType eventType = ZEBCalendarEvent::findRecType(TypeNeed::optional);
    const bool hasEvent = item && eventType != 0 && item->linkList.findLinkedRecGivenRecType(eventType);
    // A new record has no event yet. The box stays as it is, which suits entering several in a row.
    if (hasEvent || rec.recNum != 0) setChecked(hasEvent);
}

void ZEBAdvancedCheckBox::getValue(FieldRef value) {
    if (mode_ != Mode::defaultSubItem) return;
    ZEBSubRec* rec = SubRecOf(value);
    // The flag is only set here, not cleared: a default ends when another sub-record becomes the
    // default.
    if (rec && isChecked()) rec->ramFlags |= RECFLAG_MAKE_DEFAULT;
}

bool ZEBAdvancedCheckBox::hasValueChanged(FieldRef value) {
    if (mode_ != Mode::defaultSubItem) return false;
    const ZEBSubRec* rec = SubRecOf(value);
    // Once `getValue` has set the flag, `IsDefault` agrees with the checked box and this reports
    // no change.
    return rec && IsDefault(*rec) != isChecked();
}

void ZEBAdvancedCheckBox::selected() {
    switch (mode_) {
        case Mode::defaultSubItem:
            // The box already has its new state here, so an unchecked box means that the user
            // tried to turn the default off.
            if (isChecked()) break;
            setChecked(true);
            ZEBMsg::userMsg(
                "There must always be a default item.  You can only turn off the default by making a "
                "different item the default.",
                MsgStyle::warning, this);
            break;
        case Mode::eventLink:
            if (ZEBRec* rec = view() ? view()->curRec() : nullptr) {
                // `showEventLink` keeps the user's choice only for a changed record. Without this
                // mark, showing the record again would reset the box from its links.
                rec->setChanged();
                chosenFor_ = rec;
                chosenWithLinks_ = LinksOf(*rec);
            }
            break;
        case Mode::reminders: ZEBReminderThread::startReminding(isChecked()); break;
    }
}
