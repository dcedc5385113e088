/*
 * Plays the user for windows whose modal loops would otherwise hold up a test. A fast timer makes
 * the driver compare the open windows with the titles that steps wait for, and a match runs its
 * step inside the window's own event loop. The step then acts through the free functions further
 * down, which find a control by id and throw when it is missing; the driver turns that into a test
 * failure. One idle clock, restarted by new, started and finished steps, decides when to stop
 * waiting.
 */
#include "tests/support/ui_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "host/resources/resources.h"
#include "zebprog/core/program.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/message_boxes.h"

namespace {

// The driver closes modal windows after this long without progress. WaitUntil() takes half, 10000
// ms, so a single wait at the start of a step runs out first.
constexpr int patienceMs = 20000;
constexpr int pollMs = 1;

bool HasTitle(const ZEBFrameWindow& window, const ZEBString& title) {
    return window.title() == title || window.fullTitle() == title;
}

// A hidden or blocked window is left as it is, since waiting for it to become active would just
// use up the patience and fail.
void Activate(QWidget& widget) {
    QWidget* window = widget.window();
    const ZEBFrameWindow* frame = ZEBFrameWindow::of(window);
    if (window->isActiveWindow() || !window->isVisible() || (frame && frame->isBlocked())) return;
    window->activateWindow();
    EXPECT_TRUE(WaitUntil([window] { return window->isActiveWindow(); }));
}

void OpenSubmenus(QWidget& menu) {
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            // Sent by hand because a menu that fills itself on opening has no items before this.
            // It comes ahead of the recursion so that submenus added by it are visited too.
            Q_EMIT submenu->aboutToShow();
            OpenSubmenus(*submenu);
        }
    }
}

QAction& MenuItemOf(ZEBFrameWindow& window, int id) {
    if (window.menuWidget()) OpenSubmenus(*window.menuWidget());
    QAction* item = window.menuItem(id);
    if (!item) throw std::runtime_error("The menu has no such item: " + std::to_string(id));
    return *item;
}

}  // namespace

UiDriver::UiDriver() : previousBeep_(SetBeepHandler([this] { ++beeps; })) {
    RegisterHostResources();
    // A timer does not fire again while its own handler runs, and steps open further windows.
    timer_.callOnTimeout([this] {
        // Being queued, poll() runs after the timeout handler has returned, so the timer keeps
        // firing while a step sits in the loop of a window it opened.
        QMetaObject::invokeMethod(
            &timer_, [this] { poll(); }, Qt::QueuedConnection);
    });
    timer_.start(pollMs);
    idle_.start();
}

UiDriver::~UiDriver() {
    SetBeepHandler(std::move(previousBeep_));
    for (const Waiting& waiting : waiting_)
        ADD_FAILURE() << "No window came: " << waiting.title.toStdString();
}

void UiDriver::add(const ZEBString& title, std::function<void(ZEBFrameWindow&)> step) {
    waiting_.push_back({title, std::move(step)});
    idle_.restart();
}

void UiDriver::poll() {
    for (auto waiting = waiting_.begin(); waiting != waiting_.end(); ++waiting) {
        for (ZEBFrameWindow* window : ZEBFrameWindow::openWindows()) {
            if (!HasTitle(*window, waiting->title) || driven_.contains(window)) continue;
            // The step leaves the list before it runs, because it may add steps or let poll() run
            // again. Both loops' positions may be stale afterwards, hence the return.
            Waiting due = std::move(*waiting);
            waiting_.erase(waiting);
            run(std::move(due), *window);
            return;
        }
    }
    if (idle_.hasExpired(patienceMs)) giveUp();
}

void UiDriver::run(Waiting waiting, ZEBFrameWindow& window) {
    // Turns null if the step gets the window deleted. In driven_ this also keeps a later window at
    // the same address from passing for one already served.
    const QPointer<ZEBFrameWindow> alive = &window;
    driven_.push_back(alive);
    idle_.restart();
    bool threw = false;
    try {
        Activate(window);
        waiting.step(window);
    } catch (const std::exception& error) {
        // Caught here because Qt does not support exceptions that pass through its event loop.
        ADD_FAILURE() << waiting.title.toStdString() << ": " << error.what();
        threw = true;
    }
    if (alive && alive->isRunningModally()) Settle();
    // Waiting steps may be meant for windows that open on top of this one, so it then stays,
    // unless its own step failed.
    if (alive && alive->isRunningModally() && (threw || waiting_.empty())) alive->dismiss(CMD_CANCEL);
    idle_.restart();
}

void UiDriver::giveUp() {
    // Without the restart the next poll, about a millisecond later, would give up again.
    idle_.restart();
    for (ZEBFrameWindow* window : ZEBFrameWindow::openWindows()) {
        if (!window->isRunningModally()) continue;
        ADD_FAILURE() << "Nobody closed the window " << window->fullTitle().toStdString();
        window->dismiss(CMD_CANCEL);
    }
}

ZEBFrameWindow* OpenWindow(const ZEBString& title) {
    for (ZEBFrameWindow* window : ZEBFrameWindow::openWindows()) {
        if (HasTitle(*window, title)) return window;
    }
    return nullptr;
}

bool WaitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor([&done] { return done(); }, patienceMs / 2);
}

void Settle() {
    // What a posted message posts in turn needs a round of its own.
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents();
        // Requests from deleteLater() are sent explicitly, as processEvents() may leave them for
        // an outer loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Type(QWidget& field, const ZEBString& text) {
    Activate(field);
    field.setFocus();
    // With the old text selected, the first character typed replaces it. An empty text has no such
    // character, so Backspace clears the field.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(&field, Qt::Key_Backspace);
    for (const char32_t character : text.toUcs4()) {
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &field, key, ZEBString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void Type(QWidget& window, int id, const ZEBString& text) {
    QWidget* field = FindChild<QLineEdit>(&window, id);
    if (!field) field = FindChild<QPlainTextEdit>(&window, id);
    Type(field ? *field : Control<QComboBox>(window, id), text);
}

void Click(QWidget& button) {
    Activate(button);
    EXPECT_TRUE(button.isEnabled()) << "Button " << WindowId(&button) << " is disabled";
    // A check box takes clicks on its mark and text only, which may not reach its middle.
    const QPoint nearLeftEdge(std::min(8, button.width() / 2), button.height() / 2);
    QTest::mouseClick(&button, Qt::LeftButton, {}, nearLeftEdge);
}

void Click(QWidget& window, int id) {
    Click(Control<QAbstractButton>(window, id));
}

void Choose(QWidget& window, int id, const ZEBString& text) {
    auto& combo = Control<QComboBox>(window, id);
    const int index = combo.findText(text);
    if (index < 0) throw std::runtime_error("The list has no such entry: " + text.toStdString());
    Activate(combo);
    combo.setFocus();
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(index, 0));
    // Return in the open list counts as the user's choice, so the combo box also emits
    // activated(), which setting its index in code would not do.
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Activate(window);
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
}

void ChooseMenuItem(ZEBFrameWindow& window, CommandId id) {
    QAction& item = MenuItemOf(window, id);
    EXPECT_TRUE(item.isEnabled()) << "Menu item " << id << " is disabled";
    item.trigger();
}

// `menuId` must belong to an item that has a submenu.
QStringList MenuTexts(ZEBFrameWindow& window, int menuId) {
    QStringList texts;
    for (const QAction* item : MenuItemOf(window, menuId).menu()->actions()) {
        if (!item->isSeparator()) texts << ZEBMenu::itemText(*item);
    }
    return texts;
}

// Nested recorders must end in reverse order, since each puts back the help object it found.
RecordingHelp::RecordingHelp() : previous_(std::exchange(ZEBProgram::current()->help, this)) {}

RecordingHelp::~RecordingHelp() {
    ZEBProgram::current()->help = previous_;
}
