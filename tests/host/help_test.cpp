// F1 opens the page about the window that it is pressed in.

#include <gmock/gmock.h>

#include <QCheckBox>

#include "host/help/help_pages.h"
#include "tests/host/program_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/ui_driver.h"
#include "zebitems/browse.h"
#include "zebitems/calendar.h"
#include "zebitems/function.h"
#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/definition_directory.h"
#include "zebitems/ui/find/search_item_forms.h"
#include "zebitems/ui/select/select_list.h"

namespace {

class Help : public ProgramTest {
protected:
    // The base class must go first: it points the environment at the temporary folder before
    // start() builds the program.
    void SetUp() override {
        ProgramTest::SetUp();
        start();
    }

    /// Presses F1 in what has the focus in `window`, and gives the title of the help page that it shows.
    static ZEBString pageForF1(ZEBFrameWindow& window, QWidget* focus = nullptr) {
        window.activateWindow();
        (focus ? focus : window.focusWidget() ? window.focusWidget() : &window)->setFocus();
        PressKey(window, Qt::Key_F1);
        Settle();
        ZEBFrameWindow* help = OpenWindow("Help");
        // Takes all that follows the first dash, so "Help - Links" gives "Links". When no help
        // window opened the title is empty, and the caller's comparison fails instead of a null
        // pointer being used.
        const ZEBString title = help ? help->windowTitle().section(" - ", 1) : ZEBString();
        // The page is closed so that the next call does not find this one still open.
        if (help) help->dismiss(CMD_CANCEL);
        Settle();
        return title;
    }
};

TEST_F(Help, EveryPageHasATitleAndEveryLinkLeadsToAPage) {
    QStringList titles;
    for (const HelpPage& page : HelpPages()) {
        EXPECT_FALSE(page.title.isEmpty()) << page.keys.join("; ").toStdString();
        titles << page.title;
        // Captures the key of a help link in the Markdown: "[lists](help:quick list)" gives "quick
        // list".
        static const QRegularExpression link(R"(\]\(help:([^)]+)\))");
        for (const auto& found : link.globalMatch(page.markdown)) {
            const ZEBString key = found.captured(1);
            // The page found must list the key itself, so being led to some other page counts as a
            // broken link.
            EXPECT_TRUE(HelpPages()[FindHelpPage(key)].keys.contains(key, Qt::CaseInsensitive))
                << page.title.toStdString() << " links to " << key.toStdString();
        }
    }
    // removeDuplicates() returns how many entries it took out, so 0 means that no two pages share
    // a title.
    EXPECT_EQ(titles.removeDuplicates(), 0);
}

TEST_F(Help, F1InTheRemindersAndInAConditionOpensThePageAboutThatWindow) {
    UiDriver ui;
    QStringList reminderPages;
    // The answer is registered before the action that opens the window. It presses F1 twice, in
    // the list and in a check box, and both must lead to the same page.
    ui.when("Show Window", [&](ZEBFrameWindow& window) {
        reminderPages << pageForF1(window, window.findChild<ZEBItemSelectList*>())
                      << pageForF1(window, window.findChild<QCheckBox*>());
    });
    ASSERT_EQ(ExecuteJumpListAction("Show Reminders"), RC_OK);
    // The reminders need not be up when the action returns, so the test waits until its answer has
    // run.
    ASSERT_TRUE(WaitUntil([&] { return ui.isDone(); }));
    EXPECT_THAT(reminderPages, testing::ElementsAre("Reminders", "Reminders"));

    QStringList searchPages;
    ui.when("Find Items", [&](ZEBFrameWindow& window) {
        searchPages << pageForF1(window);
        // The inner answer has to be in place before the click below opens the condition window.
        // That window is closed by its own Escape, and the search by the one after the click.
        ui.when("Browse SubItems", [&](ZEBFrameWindow& condition) {
            searchPages << pageForF1(condition);
            PressKey(condition, Qt::Key_Escape);
        });
        Click(window, ADD_AND_BUTTON_ID);
        PressKey(window, Qt::Key_Escape);
    });
    ZEBFunctionOptions(findItemFunction, {.recType = searchType}).executeFunction(nullptr, nullptr, nullptr);
    EXPECT_TRUE(ui.isDone());
    EXPECT_THAT(searchPages, testing::ElementsAre("Advanced search", "Search conditions"));
}

TEST_F(Help, F1InTheCalendarAndInARecordsLinksOpensThePageAboutThatWindow) {
    ASSERT_EQ(ShowCalendar(), RC_OK);
    ZEBFrameWindow* calendar = OpenWindow(calendarWindowTitle);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(pageForF1(*calendar), "The calendar");
    calendar->dismiss(CMD_CANCEL);
    Settle();

    UiDriver ui;
    QStringList pages;
    ui.when(viewItemTitle, [&](ZEBFrameWindow& note) {
        // Both windows have the same title, so the answer for the links is registered only once
        // the note's own answer is running.
        ui.when(viewItemTitle, [&](ZEBFrameWindow& links) {
            pages << pageForF1(links);
            PressKey(links, Qt::Key_Escape);
        });
        // F1 is pressed in the note before its links are opened, which gives the order checked at
        // the end.
        pages << pageForF1(note);
        SendCommand(&note, CMD_SHOW_LINKS);
        PressKey(note, Qt::Key_Escape);
    });
    RecPtr<> note = NewItem<ZEBRec>(FindTypeGivenName("Note"));
    ASSERT_TRUE(note);
    ASSERT_EQ(ViewItem(note), RC_OK);
    EXPECT_TRUE(ui.isDone());
    EXPECT_THAT(pages, testing::ElementsAre("Notes", "Links"));
}

}  // namespace
