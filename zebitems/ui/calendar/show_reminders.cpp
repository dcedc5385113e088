/*
 * Brings the reminder window to the user, or only starts the thread that watches for due
 * reminders. An open window is found by its record type and refreshed, so that repeated calls,
 * such as one for each minute a reminder stays due, do not pile up windows. An exception on the
 * way ends in a message and stops the thread.
 */
#include "zebitems/ui/calendar/show_reminders.h"

#include "zebitems/model/calendar/calendar_types.h"
#include "zebitems/model/calendar/reminders.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/calendar/reminder_thread.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/function/jump_list.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/message_boxes.h"
#include "zebprog/ui/rec_browse.h"

namespace {

/// Known by its record's type, since its title changes with what the user enters.
ZEBRecBrowse* FindReminderWindow(RecType reminderType) {
    const ZEBFunctionOptions showsReminder(showDialogFunction, {.recType = reminderType});
    return dynamic_cast<ZEBRecBrowse*>(GetWindowIfOpen(&showsReminder, {}));
}

void RefreshReminderWindow(ZEBRecBrowse& window) {
    auto* list = FindSpecialControl<ZEBItemSelectList>(window.curView(), dayEventListControlId);
    Check(list, "SelectList != NULL");
    // This must be asked before `activate()` below, which would make the window active and silence
    // the beep.
    if (!window.isActiveWindow()) MessageBeep();
    PostCommand(list, CMD_RELOAD_LIST);
    SendCommand(MainWindow(), CMD_RESTORE_PROGRAM);
    window.activate();
    if (list) list->setFocus();
}

void BringUpReminders(ReminderOptions options) {
    const RecType reminderType = FindCalendarType(CalendarType::reminder);
    // Starting the thread excludes everything else: `onlyIfDue` is ignored and no window opens
    // from this call.
    if (options.startThread) return ZEBReminderThread::startReminding(true);
    // Without a reminder type there is nothing to show, and the call ends quietly.
    if (!reminderType || (options.onlyIfDue && !AnyReminderDue())) return;
    if (ZEBRecBrowse* window = FindReminderWindow(reminderType)) return RefreshReminderWindow(*window);

    SendCommand(MainWindow(), CMD_RESTORE_PROGRAM);
    MessageBeep();
    ShowView(reminderType);
}

}  // namespace

ResultCode ShowReminders(ReminderOptions options) {
    try {
        BringUpReminders(options);
    } catch (const std::exception&) {
        // The thread stops before the message appears; otherwise it could ask for the window again
        // while the user reads, and fail the same way each minute. Callers get RC_OK in this case
        // too.
        ZEBReminderThread::startReminding(false);
        ZEBMsg::userMsg(
            "An error occured while trying to show the reminder window.  The function you are currently "
            "performing may be interfering.  Reminders will be turned off for the rest of this session.  If "
            "you want to turn them back on select Show Reminders from the Jump menu and click the Show "
            "Reminders checkbox.",
            MsgStyle::notice);
    }
    return RC_OK;
}
