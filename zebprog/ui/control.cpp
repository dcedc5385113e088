/*
 * Holds what form controls have in common. place() gives a control its id, its position and, in a
 * dialog, its label. Later the control finds its view by searching outward from its own window,
 * and passes the user's changes through it to the browse window. Bad input is reported in one way:
 * the control is scrolled into sight, takes the focus and is named by its label.
 */
#include "zebprog/ui/control.h"

#include <QRegularExpression>
#include <QScrollArea>

#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/dialog_pane.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/view_window.h"
#include "zebprog/ui/window_id.h"

void ZEBControl::setGeneralValue(FieldRef) {
    Check(false, "FALSE", "Illegal Control Type in setValue");
}

void ZEBControl::getValue(FieldRef) {
    Check(false, "FALSE", "Illegal Control Type in getValue");
}

bool ZEBControl::hasValueChanged(FieldRef) {
    return Check(false, "FALSE", "Illegal Control Type in hasValueChanged");
}

void ZEBControl::lockInput(bool locked) {
    controlWindow()->setEnabled(!locked);
}

void ShowReadOnly(QWidget& edit, bool readOnly) {
    if (!readOnly) {
        // Back to the palette that the form gives all its fields.
        edit.setPalette(QPalette());
        return;
    }
    QPalette palette = edit.palette();
    // The groups may differ in colour, so each takes its own window brush as the background of its
    // text.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, palette.brush(group, QPalette::Window));
    }
    edit.setPalette(palette);
}

int ZEBControl::controlId() {
    return WindowId(controlWindow());
}

ZEBRecView* ZEBControl::view() {
    const auto* window = FindEnclosing<ZEBViewWindow>(controlWindow());
    return window ? window->view() : nullptr;
}

void ZEBControl::moveTo(FormRect rect) {
    formRect_ = rect;
    PlaceWidget(controlWindow(), rect);
}

void ZEBControl::setLabel(QLabel* label) {
    label_ = label;
}

bool ZEBControl::checkInput(const ZEBString& name) {
    const std::optional<ZEBString> expected = inputFault();
    if (expected) reportInputFault(*expected, name);
    return !expected;
}

void ZEBControl::reportInputFault(const ZEBString& expected, const ZEBString& name) {
    // A label "&Born:" gives the name Born. If nothing is left of the label, `name` is used, and
    // without that inputSubject() says "this field".
    ZEBString called = label_ ? WithoutMnemonic(label_->text()).trimmed() : ZEBString();
    if (called.endsWith(':')) called.chop(1);
    if (called.isEmpty()) called = name;

    const QPointer<QWidget> window = controlWindow();
    if (auto* area = FindEnclosing<QScrollArea>(window)) area->ensureWidgetVisible(window);
    // Given the focus as if by Tab, a line edit selects its whole text, so that typing replaces
    // it.
    window->setFocus(Qt::TabFocusReason);
    ZEBMsg::userMsg(ZEBString("%1 is not valid.  Enter %2.").arg(inputSubject(called), expected),
                    MsgStyle::warning, window);
}

ZEBString ZEBControl::inputSubject(const ZEBString& called) const {
    return "The text in " + (called.isEmpty() ? ZEBString("this field") : '"' + called + '"');
}

// Runs while the control is still being constructed, so controlWindow() must already work;
// ControlOf sees to that by defining it. An override of moveTo() in a class derived from ControlOf
// is not reached from here.
void ZEBControl::place(const Place& where) {
    QWidget* window = controlWindow();
    SetWindowId(window, where.id);
    if (where.rect) ZEBControl::moveTo(*where.rect);
    if (where.inDialog) {
        ZEBDialogPane* pane = ZEBDialogPane::of(where.parent);
        if (Check(pane, "Dialog != NULL", "The window has no dialog resource")) {
            label_ = pane->adopt(window, where.id);
        }
    }
    // A layout shows what is added to it; nothing shows a late control on a stored form.
    if (where.rect && where.parent->isVisible()) {
        // Queued, so that the control is shown after its constructors have finished. If the window
        // is deleted first, Qt drops the call.
        QMetaObject::invokeMethod(
            window,
            [window] {
                // A show() or hide() called in the meantime has the last word.
                if (!window->testAttribute(Qt::WA_WState_ExplicitShowHide)) window->show();
            },
            Qt::QueuedConnection);
    }
}

// Does nothing unless the control asks for notices and lies in a view that has a browse window.
void ZEBControl::notifyChanged() {
    if (!notifiesChanges) return;
    const ZEBRecView* form = view();
    if (ZEBRecBrowse* browse = form ? form->browseWindow() : nullptr) browse->controlChanged(controlWindow());
}

// The character after the mark is kept whatever it is, so "&Born" gives "Born" and "R&&D" gives
// "R&D".
ZEBString WithoutMnemonic(const ZEBString& text) {
    static const QRegularExpression marked("&(.)");
    return ZEBString(text).replace(marked, "\\1");
}
