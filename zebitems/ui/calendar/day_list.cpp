/*
 * Fills the event lists of a day and of the reminders, and moves dates by step commands. Both
 * loaders fetch a listing in two parts and put each part under its own heading. `SteppedDate` is
 * plain date arithmetic, on which `StepCalendarDayDate` builds to change a form's date field, its
 * record and its list together.
 */
#include "zebitems/ui/calendar/day_list.h"

#include "zebitems/model/calendar/day_events.h"
#include "zebitems/model/calendar/reminders.h"
#include "zebitems/ui/calendar/show_reminders.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/rec_browse.h"

namespace {

void AddEvents(ZEBItemSelectList& list, const ZEBString& heading, const std::vector<ListedEvent>& events) {
    // A message box would let the list reload, which takes the heading away.
    const DeferMessages deferred;
    ZEBContainerObject* parent = list.addHeading(heading);
    for (const auto& [event, occurrence] : events) {
        // An event may have no record to show and is then left out. The heading stays even with
        // nothing under it.
        if (const auto shown = event.makeShownRec(occurrence)) list.addRecord(*shown, parent);
    }
}

}  // namespace

ResultCode LoadDailyEventList(ZEBItemSelectList& list, ZEBDate day, RecNum person) {
    const EventListing listing = FindDayEvents(day, person);
    AddEvents(list, "Events", listing.current);
    AddEvents(list, "Reminders", listing.other);
    return RC_OK;
}

ResultCode LoadReminderList(ZEBItemSelectList& list, ZEBDate day) {
    const EventListing listing = FindReminders(day, ZEBTime::now());
    AddEvents(list, "Current Reminders", listing.current);
    AddEvents(list, "Other Active Reminders", listing.other);
    // Comes last, so that a listing that throws does not get this far.
    GetOrSetDateRemindersLastShown(day);
    return RC_OK;
}

ZEBDate SteppedDate(ZEBDate date, CommandId command) {
    static constexpr struct {
        CommandId command;
        Period period;
        int count;
    } steps[] = {
        {CMD_NEXT_DAY, Period::daily, 1},     {CMD_PREV_DAY, Period::daily, -1},
        {CMD_NEXT_WEEK, Period::weekly, 1},   {CMD_PREV_WEEK, Period::weekly, -1},
        {CMD_NEXT_MONTH, Period::monthly, 1}, {CMD_PREV_MONTH, Period::monthly, -1},
    };
    for (const auto& step : steps) {
        // CMD_PREV_WEEK adds -1 week, so the 15th becomes the 8th. A command without a row, such
        // as 0, leaves the date alone.
        if (step.command == command) date.addPeriod(step.period, step.count);
    }
    return date;
}

ResultCode StepCalendarDayDate(ZEBRecBrowse& window, CommandId command) {
    ZEBRecView* view = window.curView();
    auto* dateField = FindSpecialControl<ZEBEntryField>(view, calendarDateControlId);
    if (!dateField) return RC_NOT_FOUND;
    // Input that does not pass ends here, before the control or the record is changed.
    if (!dateField->checkInput()) return RC_INVALID_INPUT;

    const ZEBDate date = SteppedDate(dateField->value<ZEBDate>(), command);
    dateField->setValue(date);
    const ControlDescriptor* descriptor = view->findControlDescriptor(dateField);
    // The record takes the date too, so that it agrees with the control. A control without a field
    // just shows the date, and the list is reloaded in either case.
    if (Check(descriptor, "ControlDescriptor != NULL") && descriptor->field) {
        window.curRec()->setField(descriptor->field, date);
    }
    PostCommand(FindSpecialControl<ZEBItemSelectList>(view, dayEventListControlId), CMD_RELOAD_LIST);
    return RC_OK;
}
