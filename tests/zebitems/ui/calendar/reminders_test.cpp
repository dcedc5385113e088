/*
 * Checks how due calendar reminders reach the user: a background thread or a direct call has the
 * main window bring them up, and an open list refreshes when more fall due. The fixture plays the
 * main window, counting CMD_RESTORE_PROGRAM and answering CMD_SHOW_REMINDERS with ShowReminders.
 * Tests store appointments, start the thread, move the clock with setClock and then wait, because
 * the thread's requests arrive later. Stopping, closing the database and a failing main window
 * must each end the reminding.
 */
#include "zebitems/model/calendar/reminders.h"

#include "tests/zebitems/ui/calendar/calendar_fixture.h"
#include "zebitems/ui/calendar/reminder_thread.h"
#include "zebitems/ui/calendar/show_reminders.h"
#include "zebitems/ui/command_ids.h"

namespace {

using testing::ElementsAre;

class ReminderWindow : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        program.mainWindow = &mainWindow;
        AddCommandHandler(&mainWindow, &mainWindow, [this](CommandId id) {
            if (id == CMD_RESTORE_PROGRAM) ++timesShown;
            if (id == CMD_SHOW_REMINDERS) ShowReminders();
            return true;
        });
    }

    static void run(FunctionId id, int flags = 0) {
        EXPECT_EQ(ZEBFunctionOptions(id, {.flags = flags}).executeFunction(nullptr, nullptr, nullptr), RC_OK);
    }

    static ZEBString row(const char* subject, ZEBTime time) {
        return "Appt " + today.text() + ' ' + time.text() + ": " + subject;
    }

    static constexpr int onlyIfDue = 1;
    static constexpr int startThread = 2;
    ZEBFrameWindow mainWindow{0};
    int timesShown = 0;
};

TEST_F(ReminderWindow, ComesUpOverARecordWindowAndRefreshesInsteadOfOpeningTwice) {
    // Train falls due at 9:01, its time of 9:10 less the lead of 9, and Pill, which has no lead,
    // at 9:05.
    const ZEBTime tenPast(9, 10);
    const ZEBTime fivePast(9, 5);
    addAppointment("Train",
                   {.date = today, .time = tenPast, .frequency = ReminderFrequency::daily, .lead = "9"});
    addAppointment("Pill", {.date = today, .time = fivePast, .frequency = ReminderFrequency::once});
    // Neither is due yet, so asking for the list only if something is due opens nothing, and the
    // freshly started thread stays quiet too.
    run(showRemindersFunction, onlyIfDue);
    run(showRemindersFunction, startThread);
    EXPECT_EQ(timesShown, 0);

    // ViewItem opens the outer window, whose handler moves the clock and waits; the reminder list
    // then comes up inside that wait.
    ui.when("View Item", [&](ZEBFrameWindow&) {
        ui.when<ZEBRecBrowse>("Show Window", [&](ZEBRecBrowse& window) {
            EXPECT_EQ(ui.beeps, 1);
            EXPECT_THAT(ListedTexts(window),
                        ElementsAre("Current Reminders", row("Train", tenPast), "Other Active Reminders"));
            setClock(today, {9, 5});
            // The first showing counted 1, so 2 means that Pill raised the list again; a second
            // list window would push the window count below past 2.
            ASSERT_TRUE(WaitUntil([&] { return timesShown == 2; }));
            EXPECT_THAT(ListedTexts(window), ElementsAre("Current Reminders", row("Pill", fivePast),
                                                         "Other Active Reminders", row("Train", tenPast)));
            EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 2U);

            Click(Special<ZEBCheckBox>(window, showRemindersControlId));
            EXPECT_FALSE(ZEBReminderThread::isReminding());
            PressKey(window, Qt::Key_Escape);
        });
        setClock(today, {9, 1});
        EXPECT_TRUE(WaitUntil([&] { return ui.isDone(); }));
    });
    ViewItem(*ZEBItemDef::find(ZEBAction::findRecType()), newItem);
    EXPECT_FALSE(ZEBItemDef::find(typeNamed("Reminder"))->getItem(firstItem));
}

TEST_F(ReminderWindow, StaysAwayOnceStoppedEvenIfTheThreadHadFoundAReminder) {
    addAppointment("Bins", {.date = today, .frequency = ReminderFrequency::daily});
    ASSERT_TRUE(AnyReminderDue());
    // The thread checks once before it looks for a stop.
    run(showRemindersFunction, startThread);
    // The stop comes before Settle, so a request that the thread has already made must come to
    // nothing when it arrives.
    run(stopShowingRemindersFunction);
    Settle();
    EXPECT_EQ(timesShown, 0);
}

TEST_F(ReminderWindow, ThreadWalksEventsWhileTheyAreSavedAndEndsWithTheDatabase) {
    // Each round starts the thread again, with either argument, while it may still be reading
    // events, and saves one more event; all 40 must survive the reopening.
    for (int count = 0; count < 40; ++count) {
        ZEBReminderThread::startReminding(false);
        ZEBReminderThread::startReminding(true);
        addAppointment("Later", {.date = {1, 1, 2000}, .frequency = ReminderFrequency::daily, .lead = "1 d"});
        GetOrSetDateRemindersLastShown(today);
    }
    reopen();
    EXPECT_FALSE(ZEBReminderThread::isReminding());
    EXPECT_EQ(GetCalendarEvents().size(), 40U);
}

TEST_F(ReminderWindow, TurnsRemindersOffWhenItCannotBeShown) {
    ZEBReminderThread::startReminding(true);
    // A throw from the main window must not escape ShowReminders, which tells the user, ends the
    // reminding and still returns RC_OK.
    AddCommandHandler(&mainWindow, &mainWindow, [](CommandId) -> bool { throw std::runtime_error("busy"); });
    messages.expectMessage("Reminders will be turned off");
    EXPECT_EQ(ShowReminders(), RC_OK);
    EXPECT_FALSE(ZEBReminderThread::isReminding());
}

}  // namespace
