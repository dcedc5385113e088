/*
 * Adapts function calls to the calendar, the reminders and a form's linked records, turning the
 * call's flags and options into arguments. Showing event details is the one with logic of its own:
 * it counts the links first and then either browses the linked record or leaves the choice to a
 * sub-view.
 */
#include "zebitems/ui/calendar/calendar_functions.h"

#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/browse/link_browse_handler.h"
#include "zebitems/ui/calendar/reminder_thread.h"
#include "zebitems/ui/calendar/show_calendar.h"
#include "zebitems/ui/calendar/show_reminders.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/function/item_functions.h"
#include "zebprog/core/check.h"

void ShowCalendarFunction(const FunctionCall& call) {
    ShowCalendar(call.view);
}

void ShowRemindersFunction(const FunctionCall& call) {
    ShowReminders({.onlyIfDue = call.hasFlag(FUNCTION_ONLY_IF_DUE),
                   .startThread = call.hasFlag(FUNCTION_START_THREAD)});
}

void StopShowingRemindersFunction(const FunctionCall&) {
    ZEBReminderThread::startReminding(false);
}

void ShowEventDetailsFunction(const FunctionCall& call) {
    const auto item = call.formItem();
    if (!item) return;
    const RecType type = call.options.additionalInfo.asRecNum();
    const ZEBItemDef* def = ZEBItemDef::find(type);
    if (!Check(def, "ItemDef != NULL")) return;

    ZEBLinkSubItem* cursor = nullptr;
    // Both calls succeed only with at least two links of the type, as the second goes on from
    // where the first left the cursor. None or one goes on to the browse window below.
    if (item->linkList.getLinkedItem(firstItem, &cursor, type) &&
        item->linkList.getLinkedItem(nextItem, &cursor, type)) {
        return ShowSubViewFunction(call);
    }

    if (!call.takeDisplayIntoRec()) return;
    // The handler and the options get plain pointers to the search, which this function holds.
    const auto search = MakeLinkedRecordsSearch(type, *item);
    BrowseItems(*def, call.commandOr(firstOrNewItem),
                {.handler = std::make_shared<ZEBLinkBrowseHandler>(nullptr, *item, search.get()),
                 .search = search.get(),
                 .style = BROWSE_NO_NEW,
                 .parentView = call.view,
                 .useParent = true});
    call.displayRecAgain();
}
