// A new user's first minutes, in the real program with real keys and clicks.
#include <gtest/gtest.h>

#include "tests/journeys/desktop.h"
#include "tests/support/message_log.h"

namespace {

// Both starts in the test use this one `desktop`, and so the same home folder, which is how the
// second start finds what the first one saved.
class MainRoad : public testing::Test {
protected:
    /// Selects an icon of a folder window by typing its name, and opens it.
    void open(const QString& folder, const QString& icon, const QString& window) {
        // Typed letters go to whichever window has the keyboard, so the folder must be active
        // first. The beginning of an icon's name is enough, as with "Ada".
        desktop.activate(folder);
        desktop.type(icon);
        step("Return", window);
    }

    void step(const QString& keys, const QString& nextWindow) {
        desktop.press(keys);
        // This passes at once if the active window already has that title, so it proves something
        // only when the title changes; otherwise use pressForNewWindow().
        desktop.waitForActive(nextWindow);
    }

    void close(const QString& window, const QString& keys = "ctrl+w") {
        desktop.activate(window);
        desktop.press(keys);
        desktop.waitUntil(window + " to close", [&] { return !desktop.isOpen(window); });
    }

    void quit(QProcess& program) {
        desktop.activate("Tallybox");
        desktop.press("ctrl+q");
        // The exit is awaited before the error output is read, so the output is complete. Even a
        // single warning fails the test.
        EXPECT_EQ(ExitCodeOf(program), 0);
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    }

    void addContactWithPhone() {
        constexpr QPoint newContactIcon(164, 94), addPhoneButton(188, 200);
        desktop.activate("Tallybox");
        desktop.doubleClick(newContactIcon);
        desktop.waitForActive("View Item - New Individual");
        desktop.type("Ada\tLovelace");
        desktop.click(addPhoneButton);
        desktop.waitForActive("Browse SubItems - New Phone");
        desktop.type("555-0100");
        step("Return", "View Item - New Individual");
        step("ctrl+s", contact);
    }

    void linkNewNote() {
        desktop.pressForNewWindow("ctrl+l");
        step("alt+n", "View Item - New Note");
        desktop.type("Engine notes");
        step("ctrl+Return", contact);
        // The active window already bears the contact's title, so this press is checked by window
        // id.
        desktop.pressForNewWindow("ctrl+Return");
    }

    void fileInNewFolder() {
        step("alt+r a", "Categorize");
        step("Tab space", "Rename Folder");
        desktop.type("Pioneers");
        step("Return", "Categorize");
        step("alt+s", contact);
        close(contact);
    }

    void findByPhone() {
        open("Tallybox", "Find", "Find");
        open("Find", "Any Text", "Find Items - Find Free Text");
        // Only part of the stored number "555-0100", so the search has to match fragments.
        desktop.type("555-01");
        step("alt+Home", "Browse Items - Ada Lovelace");
        close("Browse Items - Ada Lovelace");
        close("Find Items - Find Free Text");
        close("Find");
    }

    void printListing() {
        const QString pdf = desktop.homeFolder() + "/listing.pdf";
        open("Tallybox", "Reports", "Reports");
        open("Reports", "Contacts", "Print Dialog - Print Contacts");
        desktop.type("\tPDF");
        step("ctrl+p", "Print to PDF File");
        desktop.type(pdf);
        desktop.press("Return");
        desktop.waitUntil("the listing", [&] {
            // run() ignores the exit code, so a PDF that is missing or half written just yields
            // text without both strings, and the polling goes on.
            const QString text = desktop.run("pdftotext", {pdf, "-"});
            return text.contains("Ada Lovelace") && text.contains("555-0100");
        });
        close("Print Dialog - Print Contacts");
        close("Reports");
    }

    /// Else the reminder window could come up, and take the keys, in the middle of a later step.
    void switchRemindersOff() {
        desktop.activate("Tallybox");
        step("alt+j Up Return", reminders);
        desktop.press("Tab space");
        close(reminders);
    }

    void addDailyAppointmentWithReminder() {
        open("Tallybox", "Calendar", "Show Calendar - .*");
        step("Return", "Show Window - Day");
        step("alt+a", "View Item - New Appointment");
        desktop.type("Dentist");
        step("alt+m", "Browse Items - New Event Details");
        // The tabs walk through the form, so this depends on its field order: three fields on,
        // "Daily", three more, "Daily" again.
        desktop.type("\t\t\tDaily\t\t\tDaily");
        step("ctrl+Return", "View Item - New Appointment");
        step("ctrl+Return", "Show Window - Day");
    }

    const QString contact = "View Item - Ada Lovelace";
    const QString reminders = "Show Window - Reminder";
    Desktop desktop;
};

TEST_F(MainRoad, WhatANewUserEntersIsThereAfterARestart) {
    const auto first = desktop.launch();
    addContactWithPhone();
    linkNewNote();
    fileInNewFolder();
    findByPhone();
    printListing();
    // Has to come before the appointment is entered, since that is what brings a reminder.
    switchRemindersOff();
    addDailyAppointmentWithReminder();
    quit(*first);  // The day and the calendar are still open.

    const auto second = desktop.launch();
    // No step here opens this window, so the wait inside activate() ends only if the program
    // brings it up by itself after the restart.
    desktop.activate(reminders);
    step("Down Return", "View Item - Dentist");
    close("View Item - Dentist");
    desktop.activate(reminders);
    desktop.press("Tab space");
    close(reminders);

    open("Tallybox", "Pioneers", "Pioneers");
    // Finding the contact in this folder shows that the filing was saved as well as the record.
    open("Pioneers", "Ada", contact);
    // The link is followed both ways: from the contact to the note, then from the note's window
    // back to the contact.
    desktop.pressForNewWindow("ctrl+l");
    step("End Return", "Browse Items - Engine notes");
    desktop.pressForNewWindow("ctrl+l");
    step("End Return", "Browse Items - Ada Lovelace");
    quit(*second);
}

}  // namespace
