#include "zebitems/ui/calendar/reminder_thread.h"

#include <memory>

#include "zebitems/model/calendar/reminders.h"
#include "zebitems/ui/command_ids.h"
#include "zebprog/core/clock.h"
#include "zebprog/ui/frame_window.h"

namespace {

std::unique_ptr<ZEBReminderThread> CurReminderThread;

std::chrono::milliseconds UntilNextSecond() {
    using namespace std::chrono_literals;
    return 1s - std::chrono::milliseconds(CurrentDateTime().time().msec());
}

}  // namespace

void ZEBReminderThread::startReminding(bool on) {
    if (!on) {
        CurReminderThread.reset();
    } else if (!CurReminderThread) {
        CurReminderThread = std::make_unique<ZEBReminderThread>();
        CurReminderThread->start([thread = CurReminderThread.get()] { thread->backgroundShowReminders(); });
    }
}

bool ZEBReminderThread::isReminding() {
    return CurReminderThread != nullptr;
}

void ZEBReminderThread::backgroundShowReminders() {
    // It watches the clock for each new minute instead of sleeping one through, so that neither a slow check
    // nor a clock that is set or a computer that wakes makes it late.
    Moment checked;
    do {
        const Moment now = Moment::now();
        if (now == checked) continue;
        checked = now;
        if (!AnyReminderDue(now)) continue;
        PostToUiThread(nullptr, [] {
            if (isReminding()) PostCommand(MainWindow(), CMD_SHOW_REMINDERS);
        });
    } while (sleepFor(UntilNextSecond()));
}
