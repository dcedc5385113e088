/*
 * Builds dialogs from templates and turns their keys into commands. An entry window closes on OK
 * once its controls hold valid input and loadDataFromDisplay() has succeeded. Either kind acts on
 * OK and on keys while it is a window of its own; embedded in another, it hands them on.
 */
#include "zebprog/ui/dialog.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>

#include "zebprog/ui/control.h"
#include "zebprog/ui/dialog_pane.h"
#include "zebprog/ui/window_id.h"

ZEBDialog::ZEBDialog(int id, QWidget* owner, const ZEBString& title) : ZEBFrameWindow(id, owner, title) {
    if (const DialogTemplate* dialog = FindDialog(id)) build(*dialog);
}

ZEBDialog::ZEBDialog(const DialogTemplate& dialog, QWidget* owner) : ZEBFrameWindow(dialog.id, owner) {
    build(dialog);
}

void ZEBDialog::build(const DialogTemplate& dialog) {
    // A title given to the constructor wins over the template's.
    if (title().isEmpty()) setTitle(dialog.title);
    auto* pane = new ZEBDialogPane(dialog, this);
    pane->addBottomButtons(dialog.buttons);
    setCentralWidget(pane);
    // The first button is the one that Enter presses.
    if (!dialog.buttons.empty()) defaultCommand_ = dialog.buttons.front().id;
}

bool ZEBDialog::command(CommandId id) {
    if (id != CMD_OK || !isWindow()) return ZEBFrameWindow::command(id);
    dismiss(CMD_OK);
    return true;
}

void ZEBDialog::aboutToOpen() {
    ZEBDialogPane* pane = ZEBDialogPane::of(this);
    if (pane && !focusWidget()) pane->focusFirstControl();
    // A window that was already given a position keeps it.
    if (testAttribute(Qt::WA_Moved)) return;
    // This position stands when there is no visible owner to centre on.
    centerWindow();
    if (!owner() || !owner()->isVisible()) return;
    QRect place = geometry();
    place.moveCenter(owner()->geometry().center());
    SetAndVerifyWindowSizeAndPos(this, place);
}

void ZEBDialog::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A list acts on Enter itself, and then passes the key on all the same.
    const bool inList = dynamic_cast<QAbstractItemView*>(focusWidget()) != nullptr;
    // Ignoring the event passes it to the parent widget, if there is one. Enter in a list must
    // stop here, or it would set off the default button too.
    if (!isWindow() || (isEnter && inList)) {
        event->ignore();
    } else if (event->key() == Qt::Key_Escape) {
        SendCommand(this, CMD_CANCEL);
    } else if (event->matches(QKeySequence::HelpContents)) {
        SendCommand(this, CMD_HELP);
    } else if (isEnter && defaultCommand_) {
        SendCommand(this, defaultCommand_);
    } else if (isEnter) {
        // As a Tab key, so that a scrolled form brings the next control into sight.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        if (focusWidget()) QCoreApplication::sendEvent(focusWidget(), &tab);
    } else {
        ZEBFrameWindow::keyPressEvent(event);
    }
}

bool ZEBEntryWindow::checkInput() {
    // The search goes to any depth, so embedded entry windows are checked as well. It ends at the
    // first fault, and the user gets one message at a time.
    for (QWidget* widget : findChildren<QWidget*>()) {
        auto* control = dynamic_cast<ZEBControl*>(widget);
        if (control && !control->checkInput()) return false;
    }
    return true;
}

void ZEBEntryWindow::embedIn(QGroupBox* box) {
    // From here on isWindow() is false, which makes command() and keyPressEvent() pass things on.
    // The change of parent also hides the window, hence the show() at the end.
    setParent(box, Qt::Widget);
    if (!box->layout()) (new QVBoxLayout(box))->setContentsMargins({});
    box->layout()->addWidget(this);
    if (ZEBDialogPane* own = ZEBDialogPane::of(this)) own->removeBottomButtons();
    if (auto* around = FindEnclosing<ZEBDialogPane>(box)) around->updateTabOrder();
    show();
}

bool ZEBEntryWindow::command(CommandId id) {
    if (id != CMD_OK || !isWindow()) return ZEBDialog::command(id);
    // The data is loaded after every control has passed. On failure the window stays open, and the
    // command still counts as handled.
    if (checkInput() && loadDataFromDisplay() == RC_OK) dismiss(CMD_OK);
    return true;
}

int DoEntryWindow(ZEBEntryWindow& window) {
    return window.runModal();
}
