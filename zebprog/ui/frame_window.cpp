/*
 * Opens, activates, blocks and dismisses the program's top-level windows. runModal() and
 * showModeless() both go through open(); the close button and requestClose() send CMD_CANCEL,
 * which by default ends in dismiss(), and that stops a modal loop or lets a modeless window delete
 * itself. Two shared lists record the order of opening and of coming to the front. They hold plain
 * pointers, so the destructor must take the window out of both.
 */
#include "zebprog/ui/frame_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QWindow>

#include "zebprog/core/program.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/help.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/message_boxes.h"
#include "zebprog/ui/owner_block.h"
#include "zebprog/ui/tool_bar.h"
#include "zebprog/ui/window_id.h"

namespace {
/// The windows that have been shown, the newest first.
std::vector<ZEBFrameWindow*> shownWindows;
/// The same windows, the one that came to the front last first.
std::vector<ZEBFrameWindow*> frontWindows;

// Works on a copy. Hidden and dismissed windows stay in the shared lists until they are destroyed
// or shown again.
std::vector<ZEBFrameWindow*> OpenOnes(std::vector<ZEBFrameWindow*> windows) {
    std::erase_if(windows, [](auto* window) { return !window->isVisible() || window->isDismissed(); });
    return windows;
}

void MoveToFront(std::vector<ZEBFrameWindow*>& windows, ZEBFrameWindow* window) {
    std::erase(windows, window);
    windows.insert(windows.begin(), window);
}
}  // namespace

ZEBFrameWindow::ZEBFrameWindow(int id, QWidget* owner, const ZEBString& title)
    : owner_(owner ? owner->window() : nullptr) {
    SetWindowId(this, id);
    // The menu that a main window offers by itself would let the user lose the tool bar.
    setContextMenuPolicy(Qt::NoContextMenu);
    setTitle(title);
    setMenu(id);
}

ZEBFrameWindow::~ZEBFrameWindow() {
    std::erase(shownWindows, this);
    std::erase(frontWindows, this);
}

std::vector<ZEBFrameWindow*> ZEBFrameWindow::openWindows() {
    return OpenOnes(shownWindows);
}

std::vector<ZEBFrameWindow*> ZEBFrameWindow::windowsFrontToBack() {
    return OpenOnes(frontWindows);
}

ZEBFrameWindow* ZEBFrameWindow::of(QWidget* widget) {
    return widget ? dynamic_cast<ZEBFrameWindow*>(widget->window()) : nullptr;
}

int ZEBFrameWindow::id() const {
    return WindowId(this);
}

ZEBString ZEBFrameWindow::fullTitle() const {
    ZEBString text = title_;
    AppendPart(text, " - ", subTitle_);
    return text;
}

void ZEBFrameWindow::setTitle(const ZEBString& title) {
    title_ = title;
    setWindowTitle(fullTitle());
}

void ZEBFrameWindow::setSubTitle(const ZEBString& subTitle) {
    subTitle_ = subTitle;
    setWindowTitle(fullTitle());
}

void ZEBFrameWindow::setMenu(int id) {
    const auto* items = FindMenu(id);
    if (!items) return;
    // Once the old bar is gone, menuBar() makes a new one. An id without a menu has returned
    // before this and leaves the old bar in place.
    delete menuWidget();
    // A menu bar is no menu, so it borrows the items of one that is never shown.
    auto* menus = new ZEBMenu(id, this, menuBar());
    menus->addItems(*items);
    menuBar()->addActions(menus->actions());
}

void ZEBFrameWindow::addMenuHandler(QObject* context, std::function<void(ZEBMenu&)> handler) {
    menuHandlers_.push_back({context ? context : this, std::move(handler)});
}

void ZEBFrameWindow::menuAboutToShow(ZEBMenu& menu) {
    // A copy, because a handler may add further handlers, which could move the vector during the
    // loop.
    const auto handlers = menuHandlers_;
    for (const auto& [context, handle] : handlers) {
        if (context) handle(menu);
    }
}

QAction* ZEBFrameWindow::menuItem(CommandId id) const {
    // Asks menuWidget(), since menuBar() would create an empty bar in a window that has none.
    return menuWidget() ? FindMenuItem(*menuWidget(), id) : nullptr;
}

void ZEBFrameWindow::enableCommand(CommandId id, bool enabled) {
    if (QAction* item = menuItem(id)) item->setEnabled(enabled);
    for (auto* button : findChildren<QAbstractButton*>()) {
        if (WindowId(button) == id && !button->isCheckable()) button->setEnabled(enabled);
    }
}

ZEBToolBar* ZEBFrameWindow::setToolBar(const std::vector<CommandId>& buttons) {
    // The pointer is cleared along with the bar, so toolBar() gives null when no new one is made.
    delete std::exchange(toolBar_, nullptr);
    const ZEBProgram* program = ZEBProgram::current();
    if (program && !program->showToolBars) return nullptr;
    toolBar_ = new ZEBToolBar(this);
    for (const CommandId id : buttons) toolBar_->addButton(id);
    return toolBar_;
}

void ZEBFrameWindow::activate() {
    if (dismissed_) return;
    // Clears the minimised state alone, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    cameToFront();
    if (!OwnerBlock::activateBlocker(this)) activateWindow();
}

void ZEBFrameWindow::cameToFront() {
    if (isWindow()) MoveToFront(frontWindows, this);
}

void ZEBFrameWindow::stayInFrontOfOwner() {
    // Must run before the window is shown, because changing the flags of a visible window hides
    // it.
    if (isVisible() || !owner_ || !owner_->isVisible()) return;
    // Only a dialog is kept in front of another window.
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Forces the native window into being; until then windowHandle() is null.
    winId();
    windowHandle()->setTransientParent(owner_->windowHandle());
}

void ZEBFrameWindow::open() {
    aboutToOpen();
    // aboutToOpen() may already have dismissed the window, which then never appears.
    if (dismissed_) return;
    stayInFrontOfOwner();
    activate();
}

int ZEBFrameWindow::runModal() {
    // A modeless owner that is dismissed during the loop must not be deleted before this run has
    // ended.
    const KeepAlive keepOwner(owner_);
    const OwnerBlock block(*this);
    open();
    // If opening dismissed the window, nothing would be left to end the loop.
    if (!dismissed_) {
        UserWait waitsForUser;
        QEventLoop loop;
        loop_ = &loop;
        userWait_ = &waitsForUser;
        loop.exec();
        // Both pointers lead to locals of this block, so they are cleared before these go. After
        // an ordinary dismissal the dismiss() below returns at once and result_ stands.
        loop_ = nullptr;
        userWait_ = nullptr;
        // The application's end stops every loop without dismissing anything.
        dismiss(CMD_CANCEL);
    }
    return result_;
}

void ZEBFrameWindow::showModeless() {
    // Set before open(), so that a dismissal while opening already deletes the window. The last
    // line is for one that was dismissed before this call.
    deletesItself_ = true;
    open();
    deleteIfDone();
}

void ZEBFrameWindow::dismiss(int result) {
    // The first result counts. As the flag is set before hide() and dismissed(), a nested call
    // from either ends here too.
    if (dismissed_) return;
    // Asked before hide(), since a hidden window is no longer the active one.
    const bool wasActive = isActiveWindow();
    dismissed_ = true;
    result_ = result;
    hide();
    dismissed();
    // A window opened over this one may keep the loop running after this one is dismissed.
    if (userWait_) userWait_->end();
    if (loop_) {
        loop_->quit();
        // Only a window that had the focus hands it to its owner, so a dismissal does not pull the
        // user away from another window.
        if (wasActive && owner_ && owner_->isVisible()) owner_->activateWindow();
    }
    deleteIfDone();
}

void ZEBFrameWindow::deleteIfDone() {
    // Deferred, because methods of this window may still be on the call stack. While a KeepAlive
    // holds the window nothing happens; the last one to go asks again.
    if (deletesItself_ && dismissed_ && keptAlive_ == 0) deleteLater();
}

bool ZEBFrameWindow::isBlocked() const {
    return OwnerBlock::isBlocked(this);
}

bool ZEBFrameWindow::requestClose() {
    if (OwnerBlock::isAsked(this)) {
        activate();
        return false;
    }
    // The command may delete the window, so its members are read only after this pointer has shown
    // that it still lives.
    const QPointer<ZEBFrameWindow> alive = this;
    SendCommand(this, CMD_CANCEL);
    return !alive || dismissed_ || !isVisible();
}

bool ZEBFrameWindow::command(CommandId id) {
    // An embedded window leaves these to the window around it.
    if (!isWindow()) return false;
    switch (id) {
        case CMD_CANCEL: dismiss(CMD_CANCEL); return true;
        case CMD_ACTIVATE_WINDOW: activate(); return true;
        default: return HandleHelpCommand(id);
    }
}

void ZEBFrameWindow::changeEvent(QEvent* event) {
    // The event comes for losing activation as well, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) cameToFront();
    QMainWindow::changeEvent(event);
}

void ZEBFrameWindow::closeEvent(QCloseEvent* event) {
    // A refused close is ignored and the window stays. One that is already dismissed closes
    // without a second CMD_CANCEL.
    event->setAccepted(dismissed_ || requestClose());
}

void ZEBFrameWindow::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // do not count as opening.
    if (isWindow() && !event->spontaneous()) {
        dismissed_ = false;
        MoveToFront(shownWindows, this);
        cameToFront();
    }
    QMainWindow::showEvent(event);
}

// Counts on the top-level window around the widget. Without a frame window there, the object does
// nothing.
ZEBFrameWindow::KeepAlive::KeepAlive(QWidget* widget) : window_(of(widget)) {
    if (window_) ++window_->keptAlive_;
}

ZEBFrameWindow::KeepAlive::~KeepAlive() {
    if (!window_) return;
    // Lowered first, because deleteIfDone() acts only at 0.
    --window_->keptAlive_;
    window_->deleteIfDone();
}

ZEBFrameWindow* MainWindow() {
    const ZEBProgram* program = ZEBProgram::current();
    return program ? program->mainWindow : nullptr;
}

QWidget* MainWindowOwner() {
    ZEBFrameWindow* main = MainWindow();
    return main && main->owner() ? main->owner() : main;
}

bool CloseAllWindows(const ZEBFrameWindow* except) {
    // The list is read afresh each time, because closing one window can close or open others.
    for (;;) {
        std::vector<ZEBFrameWindow*> windows = ZEBFrameWindow::openWindows();
        // Has to be repeated on each fresh list, or the excepted window would be asked as well.
        std::erase(windows, except);
        if (windows.empty()) return true;
        // True means the window is gone, dismissed or hidden. OpenOnes() drops all of these, so
        // the next round goes on to another window.
        if (!windows.front()->requestClose()) return false;
    }
}
