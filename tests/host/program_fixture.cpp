/*
 * Runs the whole program against a temporary home folder, a fixed clock and replaced hooks, then
 * puts everything back. SetUp() changes the environment and the hooks before start() builds a
 * program on them. After stop(), start() can run again on the same data folder.
 */
#include "tests/host/program_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include "zebitems/ui/controls/item_combo_box.h"
#include "zebprog/core/check.h"
#include "zebprog/core/clock.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/start_session.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/rec_container.h"

void ProgramTest::SetUp() {
    const std::pair<const char*, QString> environment[] = {
        {"HOME", home_.path()},
        {"XDG_CONFIG_HOME", home_.filePath(".config")},
        {"CUPS_SERVER", home_.filePath("no-printers")},
    };
    for (const auto& [name, value] : environment) {
        // Kept before it is overwritten; null records that the variable was not set.
        environmentBefore_[name] = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    // The fixed day is the eve of a leap day: tomorrow is 29 February.
    SetClock([] { return QDateTime(QDate(2024, 2, 28), QTime(10, 30)); });
    SetProgramStarter([](const ZEBString&, const QStringList&) { return true; });
}

void ProgramTest::TearDown() {
    // The program goes first, while the hooks that it may call on its way out are still in place.
    stop();
    ZEBMsg::setHandler({});
    SetCheckHandler({});
    WaitCursor::setHandler({});
    SetProgramStarter({});
    SetClock({});
    for (const auto& [name, value] : environmentBefore_)
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

void ProgramTest::start(const ZEBString& user) {
    // The new program is built before the assignment destroys an old one, so a second start()
    // needs a stop() before it.
    program_ = std::make_unique<Tallybox>(CommandLine{.dataFolder = home_.filePath("data"), .user = user});
    program_->modemDevice = home_.filePath("no-modem");
    program_->printer->askFileName = [this](const ZEBString&, QWidget*) { return home_.filePath("out.pdf"); };
    ASSERT_TRUE(program_->start());
}

bool AnyListIsLoading() {
    return std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
        // Qt's own test is much the quicker, and this is asked very often.
        if (!qobject_cast<const QAbstractItemView*>(widget) && !qobject_cast<const QComboBox*>(widget))
            return false;
        const auto* list = dynamic_cast<const ZEBRecContainer*>(widget);
        const auto* combo = dynamic_cast<const ZEBItemComboBox*>(widget);
        return (list && list->isLoading()) || (combo && combo->isLoading());
    });
}
