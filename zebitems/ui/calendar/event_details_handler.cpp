/*
 * Gives a form its calendar behaviour by answering the events of its browse window. Before a save
 * it compares the calendar box with the record's state and prepares the link to add or remove. The
 * outcome of the save decides what becomes of that change: it is undone, finished or handed to the
 * window. A record that was saved as completed and recurs is then offered its next occurrence.
 * Between saves, changes in the watched controls move the calendar date, work out the duration or
 * run the search again.
 */
#include "zebitems/ui/calendar/event_details_handler.h"

#include <utility>

#include "zebitems/model/calendar/event_link.h"
#include "zebitems/model/calendar/roll_over.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/ui/calendar/day_list.h"
#include "zebitems/ui/calendar/new_rec_defaults.h"
#include "zebitems/ui/calendar/pending_event_link.h"
#include "zebitems/ui/controls/advanced_check_box.h"
#include "zebitems/ui/controls/item_combo_box.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/view_window.h"

namespace {

constexpr auto deleteEventsQuestion =
    "This record has event details associated with it.  Are you sure you want to delete the associated event "
    "details? Doing so will remove this record from your calendar and removes any reminder or recurring "
    "information associated with the record.";

class ZEBEventDetailsHandler final : public ZEBBrowseHandler {
public:
    ZEBEventDetailsHandler(AGeneralItemView& view, const EventDetailsControls& controls)
        : view_(view), controls_(controls) {}

    ResultCode beforeSave(ZEBRec& rec) override;
    void saveFailed(ZEBRec&) override { linkChange_.undo(); }
    bool hasPendingWork(const ZEBRec& rec) const override;
    void recSaved(ZEBRec& rec, SaveKind kind) override;
    void controlChanged(QWidget* control) override;
    void initNewRec(ZEBRecView&, ZEBRec& rec) override {
        // A record number of 0 marks a record that is not stored yet. One that has a number keeps
        // its values.
        if (rec.recNum == 0) FillNewRecDefaults(view_, rec);
    }

private:
    ZEBDate parentFormDate() const;
    void offerRollOver(ZEBRec& rec) const;
    void updateDuration() const;

    AGeneralItemView& view_;
    EventDetailsControls controls_;
    // Prepared by `beforeSave`, then settled by `saveFailed` or `recSaved`.
    EventLinkChange linkChange_;
};

ResultCode ZEBEventDetailsHandler::beforeSave(ZEBRec& rec) {
    auto* item = dynamic_cast<ZEBItem*>(&rec);
    // Without an item or a calendar box there is nothing to compare, and the save goes ahead.
    if (!item || !controls_.showOnCalendar) return RC_OK;
    const bool wanted = controls_.showOnCalendar->isChecked();
    if (wanted == EventLinkChange::isOnCalendar(*item)) return RC_OK;
    // The result goes back to the caller, so a failure to prepare the event is reported as the
    // result of this step.
    if (wanted) return linkChange_.prepareAdding(*item, parentFormDate());
    // Any answer but yes keeps the event details. The record itself is saved either way.
    if (ZEBMsg::userMsg(deleteEventsQuestion, MsgStyle::yesNo) == MSG_YES) linkChange_.prepareRemoving(*item);
    return RC_OK;
}

/// The box of a stored record shows whether it is on the calendar until the user clicks it, which marks the
/// record changed. A new record's box shows what a save will do, and so asks for nothing by itself.
bool ZEBEventDetailsHandler::hasPendingWork(const ZEBRec& rec) const {
    const auto* item = dynamic_cast<const ZEBItem*>(&rec);
    if (!item || !controls_.showOnCalendar || item->recNum == 0 || !item->isChanged()) return false;
    return controls_.showOnCalendar->isChecked() != EventLinkChange::isOnCalendar(*item);
}

void ZEBEventDetailsHandler::recSaved(ZEBRec& rec, SaveKind kind) {
    if (kind == SaveKind::accepted) {
        // The exchange leaves an empty change behind, so that what the window now holds is not
        // settled here a second time.
        HandOverEventLinkChange(view_.browseWindow(), rec, std::exchange(linkChange_, {}));
    } else {
        linkChange_.finish();
    }
    // An accepted record is left out, so the question waits for a save that adds or changes it.
    if ((kind == SaveKind::added || kind == SaveKind::changed) && IsCompletedRecurringRec(rec)) {
        offerRollOver(rec);
    }
}

void ZEBEventDetailsHandler::controlChanged(QWidget* control) {
    // Changes in controls that are not visible are ignored, so they neither move the date nor
    // start a search.
    if (!control || !control->isVisible()) return;
    if (control == controls_.calendarDate || control == controls_.calendarPerson) {
        // Called without a step command, so it takes the date as typed and reloads the day's list.
        StepCalendarDayDate(*view_.browseWindow());
    }
    if (control == controls_.startTime || control == controls_.endTime) updateDuration();
    if (controls_.searchOnChange) RefreshResultList(view_);
}

/// The blank date when the form that opened this one shows none.
ZEBDate ZEBEventDetailsHandler::parentFormDate() const {
    const AGeneralItemView* parent = AGeneralItemView::of(view_.parentView());
    auto* field = dynamic_cast<ZEBEntryField*>(
        parent ? parent->findFirstControlGivenType(CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_DATE) : nullptr);
    return field ? field->value<ZEBDate>() : ZEBDate();
}

void ZEBEventDetailsHandler::offerRollOver(ZEBRec& rec) const {
    QWidget* owner = view_.viewWindow();
    const MsgAnswer answer = ZEBMsg::userMsg(MsgId::keepCompletedRecord, MsgStyle::yesNoCancel, owner);
    if (answer != MSG_YES && answer != MSG_NO) return;
    // Yes keeps the completed record and rolls a copy over to the next occurrence. No rolls over
    // the record itself, so no completed one stays behind. Cancel has already returned.
    const RecPtr<> next = answer == MSG_YES ? rec.copyRec() : Hold(&rec);
    // A copy that could not be made ends in the same warning as a roll-over that failed.
    if (next && RollOver(*next) == RC_OK) return;
    ZEBMsg::userMsg("The record is saved as completed, but its next occurrence could not be saved.",
                    MsgStyle::warning, owner);
}

void ZEBEventDetailsHandler::updateDuration() const {
    ZEBRec* rec = view_.curRec();
    if (!rec || !controls_.startTime || !controls_.endTime || !controls_.duration) return;
    const auto start = controls_.startTime->value<ZEBTime>();
    const auto end = controls_.endTime->value<ZEBTime>();
    // Unchanged times leave the duration as it is. With 9:00 and 10:30 in the record, a change
    // that still finds these two does nothing, while an end of 11:00 sets the duration anew.
    if (start == rec->specialField<ZEBTime>(startTimeFieldId) &&
        end == rec->specialField<ZEBTime>(endTimeFieldId)) {
        return;
    }
    ZEBDuration duration;
    duration.setFromStartTimeAndEndTime(start, end);
    controls_.duration->setValue(duration);
    // Field number 0 means that the record has no such field, and its time then stays in the
    // control alone.
    if (const FieldNum field = rec->findSpecialFieldNum(startTimeFieldId)) rec->setField(field, start);
    if (const FieldNum field = rec->findSpecialFieldNum(endTimeFieldId)) rec->setField(field, end);
    rec->setChanged();
}

}  // namespace

std::unique_ptr<ZEBBrowseHandler> MakeEventDetailsHandler(AGeneralItemView& view,
                                                          const EventDetailsControls& controls) {
    // The handler copies the struct but not the controls, so the widgets that it points to must
    // live as long as the handler uses them.
    return std::make_unique<ZEBEventDetailsHandler>(view, controls);
}
