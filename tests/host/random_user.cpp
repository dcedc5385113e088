// How the random user takes turns and sends events. What it does in a window is in random_gestures.cpp.

#include "tests/host/random_user.h"

#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <iostream>

#include "tests/host/program_fixture.h"
#include "zebdesign/editor/design_window.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/ui/folder/icon_settings_window.h"
#include "zebprog/core/sub_rec.h"
#include "zebprog/ui/rec_browse.h"
#include "zebreport/progress.h"

namespace {

constexpr unsigned hangSeconds = 120;
constexpr int rememberedGestures = 30;
/// Turns of the event loop between gestures, in which what was posted arrives.
constexpr int restSteps = 3;
constexpr std::size_t crowd = 7;
constexpr int gesturesPerPainting = 8;
constexpr int clickPauseMs = 1000;

bool EditsADesign(const ZEBFrameWindow& window) {
    const auto* browse = dynamic_cast<const ZEBRecBrowse*>(&window);
    if (!browse)
        return window.id() == DESIGN_WINDOW_ID || window.id() == ZEBFolderIconSettingsWindow::windowId;
    const ZEBRec* rec = browse->curRec();
    return !rec->isSubRec() && IsBuiltInType(rec->recType()) && rec->recType() != searchType;
}

/// Whether a long report shows how far it has come, letting other windows be used while it works.
bool ReportIsUnderWay() {
    return std::ranges::any_of(ZEBFrameWindow::openWindows(), [](const ZEBFrameWindow* window) {
        return window->id() == PROGRESS_WINDOW_ID && window->isVisible();
    });
}

/// What waits for an answer: a window modal to the whole program, or a message box about one window.
QWidget* OpenQuestion() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(window) && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace

void RandomUser::work(int gestures) {
    lastGesture_ = gesturesMade_ + gestures;
    working_ = true;
    scheduleStep();
    qApp->installEventFilter(this);
    QApplication::exec();
    qApp->removeEventFilter(this);
    working_ = false;
    events_.clear();
    alarm(0);
}

/// Painting would take most of the time, so windows are brought up to date only now and then.
bool RandomUser::eventFilter(QObject* watched, QEvent* event) {
    const bool paints = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
    return paints && watched->isWidgetType() && gesturesMade_ % gesturesPerPainting != 0;
}

void RandomUser::scheduleStep() {
    if (std::exchange(scheduled_, true)) return;
    // A timer of its own each time, since one does not fire while its handler waits in a modal window.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->callOnTimeout([this, timer] {
        scheduled_ = false;
        if (working_) step();
        timer->deleteLater();
    });
    timer->start();
}

void RandomUser::step() {
    scheduleStep();
    if (!habits_.hurries && AnyListIsLoading()) return;
    alarm(hangSeconds);
    if (!events_.empty()) {
        const auto send = std::move(events_.front());
        events_.pop_front();
        idleSteps_ = 0;
        send();
    } else if (++idleSteps_ > restSteps || (habits_.hurries && oneIn(restSteps))) {
        ++gesturesMade_;
        planGesture();
    }
}

void RandomUser::note(const QString& gesture) {
    recent_ << QString("%1 [%2] %3").arg(gesturesMade_).arg(window_ ? window_->fullTitle() : "", gesture);
    if (habits_.talks) std::cerr << recent_.back().toStdString() << '\n';
    if (recent_.size() > rememberedGestures) recent_.removeFirst();
}

void RandomUser::planGesture() {
    if (QWidget* popup = QApplication::activePopupWidget()) return usePopup(*popup);
    if (QWidget* box = OpenQuestion()) return answer(*box);
    // A report under way lets other windows be used, and rightly shows that it is still at work.
    EXPECT_FALSE(QApplication::overrideCursor() && !ReportIsUnderWay()) << "The wait cursor stays\n"
                                                                        << recentGestures().toStdString();

    window_ = chooseWindow();
    if (!window_) return;
    if (!window_->isActiveWindow()) {
        events_.push_back([window = window_] {
            if (window) window->activate();
        });
    }
    const bool isMain = window_ == MainWindow();
    const bool isCrowded = ZEBFrameWindow::openWindows().size() > crowd;
    if (gesturesMade_ > lastGesture_ || (!habits_.redesigns && EditsADesign(*window_)) ||
        ((isCrowded || window_->title() == "Help") && !isMain && oneIn(2))) {
        close(*window_);
        return;
    }

    // Most of the program lies behind the icons, so a folder is mostly passed through.
    if (!oneIn(4) && openIcon(*window_)) return;

    constexpr struct {
        int weight;
        bool (RandomUser::*plan)(ZEBFrameWindow&);
    } gestures[] = {
        {20, &RandomUser::clickButton}, {16, &RandomUser::fillField},    {8, &RandomUser::openComboBox},
        {16, &RandomUser::clickRow},    {3, &RandomUser::clickAnywhere}, {7, &RandomUser::openMenu},
        {8, &RandomUser::pressKeys},    {2, &RandomUser::dragWithin},    {4, &RandomUser::dropOn},
        {1, &RandomUser::resize},       {5, &RandomUser::save},          {4, &RandomUser::close},
    };
    constexpr int heaviest = 20;
    for (;;) {
        const auto [weight, plan] = anyOf(gestures);
        if (below(heaviest) >= weight || (isMain && plan == &RandomUser::close)) continue;
        if ((this->*plan)(*window_)) return;
    }
}

/// Mostly the newest window, as a person would.
ZEBFrameWindow* RandomUser::chooseWindow() {
    std::vector<ZEBFrameWindow*> windows = ZEBFrameWindow::openWindows();
    std::erase_if(windows, [](const auto* window) { return window->isBlocked(); });
    if (windows.empty()) return nullptr;
    if (gesturesMade_ > lastGesture_) return MainWindow()->isBlocked() ? windows.front() : MainWindow();
    if (oneIn(8)) return anyOf(windows);
    return window_ && window_->isActiveWindow() && !window_->isBlocked() && window_->isVisible()
               ? window_.data()
               : windows.front();
}

void RandomUser::answer(QWidget& box) {
    const auto buttons = UsableWidgets<QPushButton>(box);
    if (buttons.empty()) return;
    QAbstractButton* button = anyOf(buttons);
    const auto* message = dynamic_cast<QMessageBox*>(&box);
    if (message && message->button(QMessageBox::No) && gesturesMade_ > lastGesture_) {
        button = message->button(QMessageBox::No);
    }
    note("answers " + button->text() + " to: " + (message ? message->text() : box.windowTitle()));
    click(*button, button->rect().center());
}

void RandomUser::usePopup(QWidget& popup) {
    if (oneIn(10)) return press(Qt::Key_Escape);
    auto* menu = dynamic_cast<QMenu*>(&popup);
    if (!menu) {
        note("picks from a list");
        if (oneIn(2)) press(oneIn(2) ? Qt::Key_Home : Qt::Key_End);
        const Qt::Key way = oneIn(2) ? Qt::Key_Down : Qt::Key_Up;
        for (int steps = below(8); steps > 0; --steps) press(way);
        return press(Qt::Key_Return);
    }
    QList<QAction*> items = menu->actions();
    items.removeIf(
        [](auto* item) { return item->isSeparator() || !item->isVisible() || !item->isEnabled(); });
    if (items.isEmpty()) return press(Qt::Key_Escape);
    QAction* item = anyOf(items);
    note("picks " + item->text());
    menu->setActiveAction(item);
    if (!item->menu()) press(Qt::Key_Return);
}

void RandomUser::mouse(QWidget& widget, QPoint point, QEvent::Type type, Qt::MouseButton button) {
    // The place is fixed now: the release must come even when the press has closed the window.
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint local = widget.mapTo(widget.window(), point);
    events_.push_back([=, timestamp = ++timestamp_] {
        if (!window || (!window->isVisible() && type != QEvent::MouseButtonRelease)) return;
        qt_handleMouseEvent(window, local, window->mapToGlobal(local),
                            type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                            type == QEvent::MouseMove ? Qt::NoButton : button, type, {}, timestamp);
    });
}

void RandomUser::click(QWidget& widget, QPoint point, int times, Qt::MouseButton button) {
    timestamp_ += clickPauseMs;
    for (int time = 0; time < times; ++time) {
        mouse(widget, point, QEvent::MouseButtonPress, button);
        mouse(widget, point, QEvent::MouseButtonRelease, button);
    }
}

void RandomUser::press(QKeyCombination key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        events_.push_back([=, this] {
            const QWidget* target = QApplication::activePopupWidget();
            if (!target) target = QApplication::activeWindow();
            if (!target || !target->isVisible()) return;
            // Keys that were meant for another window must not redesign anything by accident.
            const auto* frame = dynamic_cast<const ZEBFrameWindow*>(target);
            if (frame && !habits_.redesigns && EditsADesign(*frame)) return;
            qt_handleKeyEvent(target->windowHandle(), type, key.key(), key.keyboardModifiers(), text);
        });
    }
}

void RandomUser::type(const QString& text) {
    press(Qt::Key_unknown, text);
}
