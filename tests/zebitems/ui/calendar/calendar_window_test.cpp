/*
 * Drives the month window, and the day windows opened from it, with key presses, mouse clicks and
 * commands, then checks what they show. Month tests open the window through its function and read
 * dates and texts from its canvas. Where a step opens another window, the test first registers
 * with `ui.when` what to do there, and such steps nest as the windows do. Two painting and lookup
 * tests raise exceptions on purpose and check which days survive. The day tests open the day view
 * directly and compare its list, headings included.
 */
#include "zebitems/ui/calendar/calendar_window.h"

#include <QScopeGuard>

#include "tests/zebitems/ui/calendar/calendar_fixture.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/ui/calendar/calendar_button_pane.h"
#include "zebitems/ui/calendar/show_calendar.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/window_id.h"

namespace {

using testing::ElementsAre;

class MonthWindow : public CalendarTest {
protected:
    // Runs the calendar function as the program would and finds the window by its title once
    // pending events are handled. A window of another type under that title makes the cast throw.
    ZEBCalendarWindow& open() {
        EXPECT_EQ(ZEBFunctionOptions(showCalendarFunction).executeFunction(nullptr, nullptr, nullptr), RC_OK);
        Settle();
        return dynamic_cast<ZEBCalendarWindow&>(*OpenWindow(calendarWindowTitle));
    }

    // The date is posted, not set directly, so it is in place only after `Settle`.
    static void select(ZEBCalendarWindow& window, ZEBDate date) {
        PostCustomCommand(&window, CMD_SELECT_CALENDAR_DATE, date);
        Settle();
    }

    static void click(ZEBCalendarCanvas& canvas, QPoint point) {
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, point);
    }

    /// The days of the shown month that list `text`.
    static std::vector<int> daysWith(const ZEBCalendarWindow& window, const ZEBString& text) {
        std::vector<int> days;
        const auto& texts = window.canvas().dayTexts();
        // Entry 0 belongs to day 1: a text found at index 16 is reported as day 17.
        for (int day = 1; day <= std::ssize(texts); ++day) {
            if (texts[day - 1].contains(text)) days.push_back(day);
        }
        return days;
    }
};

TEST_F(MonthWindow, StepsByKeysAndButtonsWithinTheYearsThereAre) {
    ZEBCalendarWindow& window = open();
    EXPECT_EQ(window.fullTitle(), "Show Calendar - March 1999");
    // A row with `button` 0 sends its key, the others click their button. The rows cover steps
    // across a month or year, such as 3 January 2000 less seven days giving 27 December 1999, and
    // a month step from the 31st onto a shorter month, which ends on 29 February 2000. At the
    // limits the date stays put: 28 December 2075 plus seven days would fall in 2076.
    const struct {
        ZEBDate from;
        Qt::Key key;
        CommandId button;
        ZEBDate to;
        const char* title;
    } steps[] = {
        {{31, 3, 1999}, Qt::Key_Right, 0, {1, 4, 1999}, "April 1999"},
        {today, Qt::Key_Tab, 0, {11, 3, 1999}, "March 1999"},
        {today, Qt::Key_Backtab, 0, {9, 3, 1999}, "March 1999"},
        {{3, 1, 2000}, Qt::Key_Up, 0, {27, 12, 1999}, "December 1999"},
        {{10, 12, 2000}, Qt::Key_Down, 0, {17, 12, 2000}, "December 2000"},
        {{1, 1, 1900}, Qt::Key_Left, 0, {1, 1, 1900}, "January 1900"},
        {{28, 12, 2075}, Qt::Key_Down, 0, {28, 12, 2075}, "December 2075"},
        {{31, 1, 2000}, {}, CMD_MONTH_FORWARD, {29, 2, 2000}, "February 2000"},
        {{31, 1, 2000}, {}, CMD_MONTH_BACK, {31, 12, 1999}, "December 1999"},
        {{5, 12, 2075}, {}, CMD_MONTH_FORWARD, {5, 12, 2075}, "December 2075"},
    };
    for (const auto& [from, key, button, to, title] : steps) {
        select(window, from);
        button ? Click(window, button) : PressKey(window, key);
        Settle();
        EXPECT_EQ(window.canvas().currentDate().text(), to.text());
        EXPECT_EQ(window.subTitle(), title);
    }
    Click(window, CMD_CANCEL);
    // Cancelling may take effect only after further events, so the end of the window is waited
    // for.
    EXPECT_TRUE(WaitUntil([] { return !OpenWindow(calendarWindowTitle); }));
}

TEST_F(MonthWindow, FillsItsSpaceWithTheWeeksAndFindsTheDayUnderTheMouse) {
    ZEBCalendarWindow& window = open();
    ZEBCalendarCanvas& canvas = window.canvas();
    // The three months need different numbers of rows. February 1998 starts on a Sunday and has 28
    // days, exactly four weeks; March starts on a Sunday too, but its 31 days need five; August
    // starts on a Saturday, so six empty cells and 31 days make 37 and need six.
    for (const auto& [month, weeks] : {std::pair(2, 4), {3, 5}, {8, 6}}) {
        select(window, {1, month, 1998});
        const int last = ZEBDate::daysInMonth(month, 1998);
        EXPECT_EQ(canvas.weekCount(), weeks);
        // The last day lies in the last row, so its lower edge meeting the canvas's shows that the
        // rows leave no space below them.
        EXPECT_EQ(canvas.dayRect(last).bottom(), canvas.rect().bottom());
        for (int day = 1; day <= last; ++day) {
            // Turns the centre of the cell into a column from 1 to 7. On a canvas 700 wide, a
            // centre at x 350 gives 350 * 7 / 700 + 1 = 4, a Wednesday.
            EXPECT_EQ(canvas.dayRect(day).center().x() * 7 / canvas.width() + 1,
                      ZEBDate(day, month, 1998).dayOfWeek());
            click(canvas, canvas.dayRect(day).center());
            EXPECT_EQ(canvas.currentDate().day(), day);
        }
    }
    // No day of August lies in the top left corner, since the 1st is a Saturday. The click
    // therefore leaves the 31st, the last day clicked in the loop.
    click(canvas, {5, 5});
    EXPECT_EQ(canvas.currentDate().text(), "08/31/1998");

    // The first click of a double click turns the month, and the second must not choose again.
    ui.when<ZEBRecBrowse>("Show Window", [](ZEBRecBrowse& day) {
        EXPECT_EQ(Special<ZEBEntryField>(day, calendarDateControlId).text(), "09/05/1998");
    });
    // August's last row holds the 30th and 31st, so its seventh cell stands for 5 September. Once
    // September is shown, the same corner stands for 3 October, which is what a second choice
    // would open.
    const QPoint corner = canvas.rect().bottomRight();
    click(canvas, corner);
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, corner);
    EXPECT_TRUE(WaitUntil([&] { return ui.isDone(); }));
    EXPECT_EQ(window.subTitle(), "September 1998");
}

TEST_F(MonthWindow, ShowsAWeeklyAppointmentThatWasAddedOnADay) {
    ZEBCalendarWindow& window = open();
    // The steps are registered from the outside in: the day window's step sets up the one for the
    // appointment, which sets up the one for the event details. Each is registered just before the
    // click that opens its window.
    ui.when<ZEBRecBrowse>("Show Window", [&](ZEBRecBrowse& day) {
        ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& appointment) {
            // The new appointment takes the date of the day window it was started from.
            EXPECT_EQ(Special<ZEBEntryField>(appointment, dateControlId).text(), "03/17/1999");
            Type(appointment, IdOfField(appointment, ZEBAppointment::subjectField), "Choir");
            Type(Special<ZEBEntryField>(appointment, startTimeControlId), "19:00");
            Click(appointment, CMD_SAVE);
            ui.when<ZEBRecBrowse>("Browse Items", [](ZEBRecBrowse& details) {
                Choose(details, IdOfField(details, ZEBCalendarEvent::recurrenceField), "Weekly");
                Choose(details, IdOfField(details, ZEBCalendarEvent::frequencyField), "Daily");
                Type(details, IdOfField(details, ZEBCalendarEvent::fromField), "3/17/1999");
                Type(details, IdOfField(details, ZEBCalendarEvent::leadField), "1 day");
                Click(details, CMD_SAVE);
            });
            ClickButton(appointment, "Repeat and Remind...");
        });
        ClickButton(day, "New Appointment");
        // The time is written by `ZEBTime` itself, so the expected row follows its format.
        const ZEBString at = ' ' + ZEBTime(19, 0).text() + ": Choir";
        EXPECT_THAT(ListedTexts(day), ElementsAre("Events", "Appt 03/17/1999" + at, "Reminders"));
        // One month on from 17 March is 17 April, and four days back is the 13th. The weekly event
        // next falls on the 14th, and its lead of one day lists it a day early, under the
        // reminders.
        SendCommand(&day, CMD_NEXT_MONTH);
        for (int step = 0; step < 4; ++step) Click(day, CMD_PREV_DAY);
        EXPECT_THAT(ListedTexts(day), ElementsAre("Events", "Reminders", "Appt 04/14/1999" + at));
        PressKey(day, Qt::Key_Escape);
    });
    // Down moves from the 10th to 17 March, and Return opens that day.
    PressKey(window, Qt::Key_Down);
    PressKey(window, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return ui.isDone(); }));

    // The weeks count from the event's own date, so the Wednesdays before it, the 3rd and the
    // 10th, stay empty.
    EXPECT_THAT(daysWith(window, "Choir"), ElementsAre(17, 24, 31));
    Click(window, CMD_MONTH_FORWARD);
    EXPECT_THAT(daysWith(window, "Choir"), ElementsAre(7, 14, 21, 28));
    // Browsing days has stored no record of the day type itself.
    EXPECT_FALSE(ZEBItemDef::find(ZEBCalendarDay::findRecType())->getItem(firstItem));
}

TEST_F(MonthWindow, CanBeClosedWhileOneOfItsDaysIsOpen) {
    // A `QPointer` becomes null when its window is destroyed, so the wait at the end sees the
    // deletion and does not touch a dead window.
    const QPointer window = &open();
    ui.when("Show Window", [&](ZEBFrameWindow&) {
        Click(*window, CMD_CANCEL);
        // Lets the month window close while this step still holds the day window open.
        Settle();
    });
    PressKey(*window, Qt::Key_Enter);
    EXPECT_TRUE(WaitUntil([&] { return ui.isDone() && !window; }));
}

TEST_F(MonthWindow, ListsTheEventsWhoseTextsCanBeMadeWhenAnotherRaisesAnException) {
    // Links the event to the person directly, so the text for its row has to come from the
    // person's data-string function, which is made to fail below.
    const auto ada = addRecord(typeNamed("Person"), {ZEBString("Ada")});
    const auto event = ZEBCalendarEvent{.date = today, .recurrence = Period::weekly}.makeShownRec(today);
    event->addLink(ada->recNum);
    ASSERT_EQ(event->save(), RC_OK);
    addAppointment("Choir", {.date = today});

    // A data-string function of another module that indexes past the end of a list.
    ZEBRecDef& person = *ada->recDef();
    // Calling `at(0)` on an empty vector throws `std::out_of_range`. The function belongs to the
    // shared record definition, so the guard puts the earlier one back however the test ends.
    const auto kept = std::exchange(
        person.dataStringFunction,
        [](const ZEBRec&, const ZEBIntArray*, DataForm) { return std::vector<ZEBString>().at(0); });
    const auto restore = qScopeGuard([&] { person.dataStringFunction = kept; });

    // Expected before the window opens, because opening it already collects the texts of the days.
    messages.expectMessage("An exception occurred while getting day info.  Please exit the calendar window");
    ZEBCalendarWindow& window = open();
    // Both events fall on the 10th: the failing one is left out and the other is still listed.
    EXPECT_THAT(daysWith(window, "Choir"), ElementsAre(today.day()));
    EXPECT_THAT(daysWith(window, "Ada"), ElementsAre());
}

/// Raises an exception while it draws one of the days.
class FailingCanvas : public ZEBCalendarCanvas {
public:
    using ZEBCalendarCanvas::ZEBCalendarCanvas;
    // Days count from 1, so 0 lets each of them be drawn.
    int failingDay = 0;

protected:
    void drawDay(QPainter& painter, int day) const override {
        // Throws before the base class draws, so nothing of the failing day appears.
        if (day == failingDay) std::ignore = std::vector<int>().at(0);
        ZEBCalendarCanvas::drawDay(painter, day);
    }
};

TEST_F(MonthWindow, EndsPaintingTheDaysAtAnExceptionAndStillHighlightsTheDate) {
    // The canvas needs no window: `grab` paints a widget that is not shown.
    FailingCanvas canvas(nullptr);
    canvas.resize(700, 500);
    canvas.setCurrentDate({20, 3, 1999});
    canvas.failingDay = 12;
    const auto isBlank = [&](const QImage& image, int day) {
        const QRect cell = canvas.dayRect(day);
        // `QRect::bottom` and `right` name the last pixel inside the rectangle, hence the
        // inclusive bounds.
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (image.pixelColor(x, y) != Qt::white) return false;
            }
        }
        return true;
    };

    messages.expectMessage(
        "An exception occurred while drawing the calendar days.  Please exit the calendar");
    // Both paints fail at the 12th, yet one message is expected for the two, so a canvas that
    // keeps failing does not report at each repaint.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage image = canvas.grab().toImage();
        Settle();
        EXPECT_FALSE(isBlank(image, 11));
        EXPECT_TRUE(isBlank(image, 12));
        // A blank 31st shows that drawing ended at the 12th and did not merely skip it.
        EXPECT_TRUE(isBlank(image, 31));
        const QRect highlighted = canvas.dayRect(20);
        // The 20th is past the failing day, so its black edge can only come from the highlight,
        // which is painted apart from the days.
        EXPECT_EQ(image.pixelColor(highlighted.left() + 2, highlighted.center().y()), Qt::black);
    }

    // Once a paint succeeds, the next failure is told again.
    canvas.failingDay = 0;
    canvas.grab();
    canvas.failingDay = 1;
    messages.expectMessage("while drawing the calendar days");
    canvas.grab();
    Settle();
}

TEST_F(MonthWindow, TakesLargerPicturesWhereTheFontIsLargeBesideThem) {
    const struct {
        int points;
        bool isLarge;
    } fonts[] = {{6, false}, {16, true}};
    for (const auto& [points, isLarge] : fonts) {
        // Set before the window opens, so that the pane is laid out with this font.
        ZEBSystemInfo::setDefaultFont("Arial", points);
        ZEBCalendarWindow& window = open();
        const auto* pane = FindChild<ZEBCalendarButtonPane>(&window, ZEBCalendarButtonPane::paneId);
        ASSERT_TRUE(pane);
        const QWidget* reference = FindChild(pane, ZEBCalendarButtonPane::sizeReferenceId);
        ASSERT_TRUE(reference);
        EXPECT_FALSE(reference->isVisible());
        EXPECT_EQ(pane->pictureRatio() > ZEBCalendarButtonPane::largePicturesRatio, isLarge) << points;

        // Each button has two picture ids, the larger 27 above the usual one, as with 64 and 91.
        // Both load the same icon by name, and only the size differs.
        const struct {
            CommandId button;
            int usual, large;
            const char* icon;
        } buttons[] = {
            {CMD_MONTH_BACK, 64, 91, "go-previous"},
            {CMD_MONTH_FORWARD, 65, 92, "go-next"},
            {CMD_CANCEL, 68, 95, "window-close"},
        };
        for (const auto& [id, usual, large, icon] : buttons) {
            const auto* button = FindChild<ZEBGraphicPushButton>(pane, id);
            ASSERT_TRUE(button);
            EXPECT_EQ(button->bitmapId(), isLarge ? large : usual) << points;
            EXPECT_EQ(LoadPicture(button->bitmapId()).name(), icon);
            EXPECT_EQ(button->iconSize().width(), isLarge ? 32 : 22);
            EXPECT_FALSE(button->toolTip().isEmpty());
        }
        Click(window, CMD_CANCEL);
        // `open` finds the window by title, so the next round must not start while this one is
        // still there.
        EXPECT_TRUE(WaitUntil([] { return !OpenWindow(calendarWindowTitle); }));
    }
}

using DayPlanner = CalendarTest;

TEST_F(DayPlanner, FollowsTheTypedDateAndTheChosenPerson) {
    const RecNum ada = addRecord(typeNamed("Person"), {ZEBString("Ada")})->recNum;
    const RecNum bo = addRecord(typeNamed("Person"), {ZEBString("Bo")})->recNum;
    const ZEBDate leapDay(29, 2, 2000);
    addAppointment("Dentist", {.date = leapDay, .person = ada});
    addAppointment("Vet", {.date = leapDay, .person = bo});

    ui.when<ZEBRecBrowse>("Show Window", [&](ZEBRecBrowse& day) {
        // Nothing falls on the fixture's today, so the list starts with its two headings alone.
        EXPECT_THAT(ListedTexts(day), ElementsAre("Events", "Reminders"));
        Type(Special<ZEBEntryField>(day, calendarDateControlId), "2/29/2000");
        // Leaving the field makes the window take over the typed date.
        PressKey(day, Qt::Key_Tab);
        // Two headings and both appointments, since no person is chosen yet.
        EXPECT_EQ(ListedTexts(day).size(), 4);
        Choose(day, Special<ZEBControl>(day, calendarPersonControlId).controlId(), "Bo");
        EXPECT_THAT(ListedTexts(day), ElementsAre("Events", "Bo Appt 02/29/2000: Vet", "Reminders"));

        // Saves the form untouched, so the person and date checked below can only come from the
        // day window.
        ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& appointment) { Click(appointment, CMD_SAVE); });
        ClickButton(day, "New Appointment");
        EXPECT_EQ(GetCalendarEvents().back().person, bo);
        EXPECT_EQ(GetCalendarEvents().back().date, leapDay);
    });
    ShowView(ZEBCalendarDay::findRecType(), {.style = BROWSE_DAY_STEPS});
}

TEST_F(DayPlanner, OpensARowAsOfItsOccurrenceAndDropsItWithItsRecord) {
    const auto daily = ReminderFrequency::daily;
    // Counted in weeks from Thursday 4 February, the event falls on 4 and 11 March. With a lead of
    // one day, the one on the 11th is a reminder on the 10th, the fixture's today.
    addAppointment("Choir",
                   {.date = {4, 2, 1999}, .recurrence = Period::weekly, .frequency = daily, .lead = "1 d"});
    ui.when<ZEBRecBrowse>("Show Window", [&](ZEBRecBrowse& day) {
        const auto openRow = [&](const std::function<void(ZEBRecBrowse&)>& step) {
            auto& list = Special<ZEBItemSelectList>(day, dayEventListControlId);
            // Headings are objects of the list as well, so the first row that is not one is
            // picked.
            list.selectObject(*list.findObject([](const auto& row) { return !row.isHeading(); }));
            ui.when<ZEBRecBrowse>("View Item", step);
            QTest::keyClick(&list, Qt::Key_Return);
        };
        Settle();
        openRow([](ZEBRecBrowse& appointment) {
            // The form shows the date of the row that was opened, not the 4 February on which the
            // event is stored.
            EXPECT_EQ(Special<ZEBEntryField>(appointment, dateControlId).text(), "03/11/1999");
        });
        EXPECT_THAT(ListedTexts(day), ElementsAre("Events", "Reminders", "Appt 03/11/1999: Choir"));
        messages.expectMessage("delete this record", MSG_YES);
        openRow([](ZEBRecBrowse& appointment) { EXPECT_EQ(appointment.deleteRec(), RC_OK); });
        // The day window has stayed open, so its list must have followed the deletion.
        EXPECT_THAT(ListedTexts(day), ElementsAre("Events", "Reminders"));
    });
    ShowView(ZEBCalendarDay::findRecType(), {.style = BROWSE_DAY_STEPS});
}

}  // namespace
