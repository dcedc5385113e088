// Folders and icons in the real program, arranged with the real mouse and keys.
#include <gtest/gtest.h>

#include "tests/journeys/desktop.h"

namespace {

// Where things are in a window's contents, at the program's usual font.
constexpr QPoint newContactIcon(164, 94), notesIcon(267, 94), calendarIcon(475, 94);
constexpr QPoint noteTemplate(267, 94);
/// Where the main folder puts a new folder: its first free place, after the ten icons that it starts with.
constexpr QPoint newFolderIcon(60, 297);
/// Bare form between the rows of a contact's fields, where a drag takes the whole record.
constexpr QPoint contactForm(300, 180);
/// Free places in a folder window.
constexpr QPoint placeA(80, 150), placeB(230, 150), placeC(380, 150), emptyPlace(475, 300);

class FolderWork : public testing::Test {
protected:
    void step(const QString& keys, const QString& nextWindow) {
        desktop.press(keys);
        desktop.waitForActive(nextWindow);
    }

    /// Double-clicks in a window and waits for the one that opens, then closes that again.
    void openAt(const QString& folder, QPoint place, const QString& window) {
        desktop.activate(folder);
        desktop.doubleClick(place);
        desktop.waitForActive(window);
        desktop.press("Escape");
        desktop.waitForActive(folder);
    }

    void quit(QProcess& program, const QString& mainWindow = "Tallybox") {
        desktop.activate(mainWindow);
        desktop.press("ctrl+q");
        EXPECT_EQ(ExitCodeOf(program), 0);
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    }

    void addContact() {
        desktop.activate("Tallybox");
        desktop.doubleClick(newContactIcon);
        desktop.waitForActive("View Item - New Individual");
        desktop.type("Ada\tLovelace");
        step("ctrl+s", contact);
        desktop.arrange(contact, {0, 30, 600, 400});
    }

    void makeFolder() {
        desktop.activate("Tallybox");
        desktop.press("ctrl+shift+n F2");
        desktop.type("Projects");
        desktop.press("Return");
        step("Return", folder);
        desktop.arrange(folder, {0, 480, 600, 300});
    }

    void dragThreeKindsIn() {
        desktop.activate("Tallybox");
        step("ctrl+t", "Templates");
        desktop.arrange("Templates", {650, 480, 542, 300});
        desktop.drag("Templates", noteTemplate, folder, placeA);
        desktop.activate("Templates");
        desktop.press("ctrl+w");
        desktop.waitUntil("Templates to close", [&] { return !desktop.isOpen("Templates"); });

        desktop.drag("Tallybox", notesIcon, folder, placeB);
        desktop.drag(contact, contactForm, folder, placeC);
    }

    void renameCopyAndDelete() {
        desktop.activate(folder);
        desktop.click(placeB);
        desktop.press("F2");
        desktop.type("Jottings");
        desktop.press("Return");

        desktop.click(placeC);
        desktop.press("ctrl+d F2");
        desktop.type("Spare");
        desktop.press("Return");
        desktop.pressForNewWindow("Delete");
        step("Return", folder);
    }

    /// The contact's icon comes to show the contact among the others.
    void browseFromTheContactsIcon() {
        // Another click where the last one was could make a double-click.
        desktop.type("Ada");
        step("alt+Return", "Icon Settings");
        // The functions are listed by name: "Browse Definitions (Design Mode)", then "Browse Items".
        desktop.press("alt+f");
        desktop.type("Browse");
        desktop.press("Down");
        step("Return", folder);
        step("Return", "Browse Items - Ada Lovelace");
    }

    void jumpFromTheRecordWindow() {
        desktop.pressForNewWindow("alt+j Down Return");
        desktop.waitForActive("Show Window - Contacts");
        step("Escape", "Browse Items - Ada Lovelace");
        desktop.press("ctrl+w");
        desktop.waitForActive(folder);
    }

    /// The template was copied, and the icon moved.
    void findTheSourcesAsTheyAreLeft() {
        desktop.activate("Tallybox");
        step("ctrl+t", "Templates");
        openAt("Templates", noteTemplate, "View Item - New Note");
        desktop.press("ctrl+w");
        desktop.waitUntil("Templates to close", [&] { return !desktop.isOpen("Templates"); });
        // Typing selects the first icon whose name starts so: without "Notes", "N" stays on "New Contact".
        // A list goes on with what was typed just before, so each is typed into a list only once.
        desktop.activate("Tallybox");
        desktop.type("Notes");
        step("Return", "View Item - New Individual");
        step("Escape", "Tallybox");
    }

    void openTheFolder() {
        desktop.activate("Tallybox");
        desktop.doubleClick(newFolderIcon);
        desktop.waitForActive(folder);
    }

    void findEverythingInItsPlace() {
        openTheFolder();
        openAt(folder, placeA, "View Item - New Note");
        openAt(folder, placeB, "Browse Items - New Note");
        openAt(folder, placeC, "Browse Items - Ada Lovelace");
        desktop.type("Jottings");
        step("Return", "Browse Items - New Note");
        step("Escape", folder);
        desktop.press("ctrl+w");
        desktop.waitUntil("the folder to close", [&] { return !desktop.isOpen(folder); });

        // The copy is gone, so the template stays selected.
        openTheFolder();
        desktop.click(placeA);
        desktop.type("Spare");
        step("Return", "View Item - New Note");
        step("Escape", folder);
    }

    const QString contact = "View Item - Ada Lovelace";
    const QString folder = "Projects";
    Desktop desktop;
};

TEST_F(FolderWork, WhatIsMovedIntoAFolderStaysWhereItWasPut) {
    const auto first = desktop.launch();
    desktop.activate("Tallybox");
    desktop.arrange("Tallybox", {650, 30, 542, 380});
    addContact();
    makeFolder();
    dragThreeKindsIn();
    renameCopyAndDelete();
    browseFromTheContactsIcon();
    jumpFromTheRecordWindow();
    quit(*first);  // The contact's own window is still open.

    const auto second = desktop.launch();
    findTheSourcesAsTheyAreLeft();
    findEverythingInItsPlace();
    quit(*second);
}

TEST_F(FolderWork, AFolderDraggedWithinTheListToCategorizeInMakesNoNewOne) {
    // Rows of the list in the dialog that files a record.
    constexpr QPoint dataRow(69, 113), mainFolderRow(88, 167);
    const auto program = desktop.launch();
    addContact();
    step("alt+r a", "Categorize");
    // Only what comes from elsewhere makes a folder there; a row that slips under the pointer stays a choice.
    desktop.drag("Categorize", dataRow, "Categorize", mainFolderRow);
    step("alt+s", contact);
    quit(*program);
}

TEST_F(FolderWork, UsersWhoShareTheDataKeepTheirOwnPlacesForIcons) {
    const auto arranged = [&](const QString& user) {
        auto program = desktop.launch({"--multi-user", "--user", user});
        desktop.activate("Tallybox - " + user);
        desktop.arrange("Tallybox - " + user, {300, 100, 542, 380});
        return program;
    };
    const QString calendar = "Show Calendar - .*";

    auto ada = arranged("Ada");
    desktop.drag("Tallybox - Ada", calendarIcon, "Tallybox - Ada", emptyPlace);
    quit(*ada, "Tallybox - Ada");

    auto bob = arranged("Bob");
    desktop.doubleClick(calendarIcon);
    desktop.waitForActive(calendar);
    quit(*bob, "Tallybox - Bob");

    ada = arranged("Ada");
    desktop.doubleClick(emptyPlace);
    desktop.waitForActive(calendar);
    quit(*ada, "Tallybox - Ada");
}

}  // namespace
