/*
 * Puts the current name into a one-field dialog, selected and focused so that typing replaces it,
 * and returns the text the field holds when asked.
 */
#include "zebitems/ui/select/rename_heading_window.h"

#include "zebprog/ui/entry_field.h"

namespace {

constexpr int maxNameLength = 255;

}  // namespace

ZEBRenameHeadingWindow::ZEBRenameHeadingWindow(QWidget* owner, const ZEBString& name)
    : ZEBEntryWindow(RENAME_HEADING_WINDOW_ID, owner),
      name_(new ZEBEntryField(InDialog(this, HEADING_NAME_FIELD_ID), {.maxLength = maxNameLength})) {
    name_->setValue(name);
    name_->selectAll();
    name_->setFocus();
}

ZEBString ZEBRenameHeadingWindow::name() const {
    return name_->text();
}
