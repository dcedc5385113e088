/*
 * Sets up the calendar tests' fixed time and gives them helpers for reaching into an open form.
 * The fixture installs a clock that reads a stored value before the starter's own set-up runs, and
 * puts the earlier clock back once the windows are closed and the starter is torn down. The lookup
 * helpers throw when a control or button is missing, so a step ends there instead of going on with
 * a null pointer.
 */
#pragma once

#include <gmock/gmock.h>

#include <atomic>

#include "tests/support/starter_fixture.h"
#include "tests/support/ui_driver.h"
#include "zebitems/model/calendar/day_events.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/clock.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/view_window.h"

/// The starter's calendar types and forms, with a clock that stands still at 9:00 on Wednesday 10 March 1999.
class CalendarTest : public StarterTest {
protected:
    static inline const ZEBDate today{10, 3, 1999};

    void SetUp() override {
        setClock(today, {9, 0});
        // Reads `clock_` at each call, so a later `setClock` takes effect without installing the
        // clock again.
        previousClock_ = SetClock([this] { return QDateTime::fromSecsSinceEpoch(clock_); });
        StarterTest::SetUp();
    }
    void TearDown() override {
        EXPECT_TRUE(CloseAllWindows());
        Settle();
        StarterTest::TearDown();
        // Comes last because the installed clock refers to this fixture, while closing windows may
        // still ask for the time.
        SetClock(previousClock_);
    }

    void setClock(ZEBDate day, QTime time) {
        clock_ = QDateTime(QDate(day.year(), day.month(), day.day()), time).toSecsSinceEpoch();
    }

    /// Stores an appointment and its event.
    static void addAppointment(const ZEBString& subject, const ZEBCalendarEvent& event) {
        const auto appointment = NewItem(ZEBAppointment::findRecType());
        appointment->setField(ZEBAppointment::subjectField, subject);
        ASSERT_EQ(appointment->save(), RC_OK);
        // The link takes the appointment's record number, so the appointment is saved first.
        const auto rec = event.makeShownRec(event.date);
        rec->addLink(appointment->recNum);
        ASSERT_EQ(rec->save(), RC_OK);
    }

    UiDriver ui;

private:
    std::atomic<qint64> clock_;
    Clock previousClock_;
};

/// Throws when the form has none, which fails the test.
template <class Widget>
Widget& Special(ZEBRecBrowse& window, SpecialControlId id) {
    auto* control = dynamic_cast<AGeneralItemView&>(*window.curView()).findSpecialControl<Widget>(id);
    if (!control) throw std::runtime_error("The form has no special control " + std::to_string(id));
    return *control;
}

/// The id of the control that edits a field.
inline int IdOfField(ZEBRecBrowse& window, FieldNum field) {
    for (const ControlDescriptor& each : window.curView()->controls()) {
        if (each.control && each.field == field) return each.control->controlId();
    }
    throw std::runtime_error("The form has no control for field " + std::to_string(field));
}

inline void ClickButton(ZEBRecBrowse& window, const ZEBString& text) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        // Compares without the mnemonic mark, so "&Save" is found as "Save".
        if (button->text().remove('&') == text) return Click(*button);
    }
    throw std::runtime_error("The form has no button " + text.toStdString());
}

/// The headings of a day's or the reminders' list, each followed by its rows.
inline QStringList ListedTexts(ZEBRecBrowse& window) {
    // Pending work has to finish first, or the rows could still be those from before the last
    // command.
    Settle();
    QStringList texts;
    const auto& list = Special<ZEBItemSelectList>(window, dayEventListControlId);
    for (const auto* row : list.findObjects([](const auto&) { return true; })) texts << row->text;
    return texts;
}
