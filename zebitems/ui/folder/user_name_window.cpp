/*
 * Runs a dialog with a single field and returns its text only when it was closed with OK.
 */
#include "zebitems/ui/folder/user_name_window.h"

#include "zebprog/ui/entry_field.h"

ZEBUserNameWindow::ZEBUserNameWindow(QWidget* owner)
    : ZEBEntryWindow(windowId, owner), name_(new ZEBEntryField(InDialog(this, nameEntry))) {}

std::optional<ZEBString> ZEBUserNameWindow::ask(QObject* owner) {
    // An owner that is not a widget becomes null here.
    ZEBUserNameWindow window(dynamic_cast<QWidget*>(owner));
    if (DoEntryWindow(window) != CMD_OK) return std::nullopt;
    return window.name_->text();
}
