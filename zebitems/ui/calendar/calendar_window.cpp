/*
 * Joins the month grid and the button row in a window and turns keys, commands and clicks into a
 * new current date. The canvas holds that date, and the window keeps no copy. Steps and clicks go
 * through `selectDate`, which reads the events again only when the month changes. Enter and a
 * double click post a message with the date instead, and `customCommand` then opens that day. When
 * the day's view returns, the month is read afresh to show what was edited there.
 */
#include "zebitems/ui/calendar/calendar_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLocale>

#include <utility>

#include "zebitems/model/calendar/day_events.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/calendar/calendar_button_pane.h"
#include "zebitems/ui/calendar/day_list.h"
#include "zebitems/ui/calendar/show_calendar.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/browse_options.h"
#include "zebprog/ui/help.h"

namespace {

/// 0 for any other key.
CommandId CommandOfKey(int key) {
    switch (key) {
        // Tab arrives here as an ordinary key because the window's `focusNextPrevChild` declines
        // to move the focus.
        case Qt::Key_Tab:
        case Qt::Key_Right: return CMD_NEXT_DAY;
        case Qt::Key_Backtab:
        case Qt::Key_Left: return CMD_PREV_DAY;
        case Qt::Key_Down: return CMD_NEXT_WEEK;
        case Qt::Key_Up: return CMD_PREV_WEEK;
        case Qt::Key_Escape: return CMD_CANCEL;
        default: return 0;
    }
}

}  // namespace

ZEBCalendarWindow::ZEBCalendarWindow(QWidget* owner) : ZEBFrameWindow(windowId, owner, calendarWindowTitle) {
    auto* client = new QWidget(this);
    canvas_ = new ZEBCalendarCanvas(client);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(canvas_, 1);
    column->addWidget(new ZEBCalendarButtonPane(client));
    setCentralWidget(client);
    centerWindow(STANDARD_WINDOW_SIZE);

    canvas_->onPress = [this](ZEBDate date) { selectDate(date); };
    // The first click has chosen the day. If that turned the month, another day is under the pointer now.
    canvas_->onDoubleClick = [this] {
        PostCustomCommand(this, CMD_OPEN_CALENDAR_DAY, canvas_->currentDate());
    };
    // The date comes first, since `showMonth` reads it from the canvas. `selectDate` would not do
    // here: it loads the texts only if the month differs from the one the canvas started with.
    canvas_->setCurrentDate(ZEBDate::today());
    showMonth();
}

bool ZEBCalendarWindow::command(CommandId id) {
    switch (id) {
        case CMD_NEXT_DAY:
        case CMD_PREV_DAY:
        case CMD_NEXT_WEEK:
        case CMD_PREV_WEEK: selectDate(SteppedDate(canvas_->currentDate(), id)); return true;
        // The buttons have their own ids, which `SteppedDate` does not know, so they are mapped to
        // the framework's month steps.
        case CMD_MONTH_FORWARD: selectDate(SteppedDate(canvas_->currentDate(), CMD_NEXT_MONTH)); return true;
        case CMD_MONTH_BACK: selectDate(SteppedDate(canvas_->currentDate(), CMD_PREV_MONTH)); return true;
        default: return ZEBFrameWindow::command(id);
    }
}

bool ZEBCalendarWindow::customCommand(int code, std::any& payload) {
    if (code != CMD_OPEN_CALENDAR_DAY && code != CMD_SELECT_CALENDAR_DATE) return false;
    // The pointer form of `any_cast` gives null for a payload of another type instead of throwing,
    // and such a message counts as not handled, like one with an invalid date.
    const auto* date = std::any_cast<ZEBDate>(&payload);
    if (!date || !date->isValid()) return false;
    if (code == CMD_OPEN_CALENDAR_DAY) {
        openDay(*date);
    } else {
        selectDate(*date);
    }
    return true;
}

void ZEBCalendarWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::HelpContents)) {
        // The month window has no menu, and F1 is where every other window keeps its help.
        ShowHelpTopic(helpTopic);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The message carries the date as it is now, so a step taken before it arrives does not
        // change which day opens.
        PostCustomCommand(this, CMD_OPEN_CALENDAR_DAY, canvas_->currentDate());
    } else if (const CommandId id = CommandOfKey(event->key())) {
        // Not posted: an Enter that was typed ahead must find the step taken.
        SendCommand(this, id);
    } else {
        ZEBFrameWindow::keyPressEvent(event);
    }
}

void ZEBCalendarWindow::selectDate(ZEBDate date) {
    // Compared before the canvas takes the new date, since afterwards the two would be the same.
    const bool turnsMonth = ZEBDate::monthsBetweenDates(canvas_->currentDate(), date) != 0;
    canvas_->setCurrentDate(date);
    if (turnsMonth) showMonth();
}

void ZEBCalendarWindow::showMonth() {
    const KeepAlive keepAlive(this);
    const ZEBDate date = canvas_->currentDate();
    setSubTitle(QLocale::c().monthName(date.month()) + ' ' + QString::number(date.year()));
    // Emptied first, so that the last month's lines do not stay under the new month's days if the
    // reading fails.
    canvas_->setDayTexts({});
    try {
        // Messages wait, so that the month cannot be turned while its texts are being read.
        const DeferMessages deferred;
        // The days list the events that could be read. The user hears of the others once.
        bool isToldOfFailure = false;
        canvas_->setDayTexts(LoadMonthTexts(date, [&](const std::exception&) {
            if (std::exchange(isToldOfFailure, true)) return;
            ZEBMsg::userMsg(
                "An exception occurred while getting day info.  Please exit the calendar window then try "
                "again.",
                MsgStyle::notice);
        }));
    } catch (const std::exception&) {
        // Reached when the reading fails as a whole, unlike the callback above, which hears of
        // single failures. The canvas then keeps its empty texts.
        ZEBMsg::userMsg(
            "An exception occurred while drawing the calendar.  Please exit the calendar window then try "
            "again.",
            MsgStyle::notice);
    }
    // The canvas does not handle keys, so Qt passes them on from it to the window's
    // `keyPressEvent`.
    canvas_->setFocus();
}

void ZEBCalendarWindow::openDay(ZEBDate date) {
    const KeepAlive keepAlive(this);
    const RecType dayType = ZEBCalendarDay::findRecType();
    // Without a record type for calendar days there is no record, and the check below then skips
    // the view.
    RecPtr<> day = dayType ? NewItem(dayType) : nullptr;
    if (Check(day, "Item != NULL")) {
        day->setField(ZEBCalendarDay::dateField, date);
        // Setting the date is not an edit by the user, so the record starts out as unchanged.
        day->setChanged(false);
        ShowView(day, {.style = BROWSE_DAY_STEPS});
    }
    // The window may have been dismissed while the day was shown, and then there is no month to
    // read again.
    if (!isDismissed()) showMonth();
}

// Each call opens another window, and the calling view plays no part in it.
ResultCode ShowCalendar(const ZEBRecView* /*callingView*/) {
    (new ZEBCalendarWindow(MainWindowOwner()))->showModeless();
    return RC_OK;
}
