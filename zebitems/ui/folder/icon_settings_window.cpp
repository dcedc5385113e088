/*
 * Connects the dialog's controls with the caller's IconData. The constructor fills the controls
 * from it, and loadDataFromDisplay writes them back to the same object.
 */
#include "zebitems/ui/folder/icon_settings_window.h"

#include "zebitems/ui/function/function_combo_box.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/entry_field.h"

namespace {

constexpr int maxTextLength = 255;

}  // namespace

ZEBFolderIconSettingsWindow::ZEBFolderIconSettingsWindow(QWidget* owner, IconData& icon)
    : ZEBEntryWindow(windowId, owner),
      icon_(icon),
      text_(new ZEBEntryField(InDialog(this, textEntry), {.maxLength = maxTextLength})),
      file_(new ZEBEntryField(InDialog(this, fileEntry))),
      function_(new ZEBFunctionComboBox(InDialog(this, functionList))),
      isTemplate_(new ZEBCheckBox(InDialog(this, templateBox), {.mask = FOLDER_ICON_TEMPLATE})),
      noRefresh_(new ZEBCheckBox(InDialog(this, noRefreshBox), {.mask = FOLDER_ICON_NO_REFRESH})) {
    // The list is loaded before the value is set, so that the icon's function has an entry to be
    // shown by.
    ZEBFunctionOptions::loadFunctionList(*function_, false);
    text_->setValue(icon.name);
    file_->setValue(icon.iconFile);
    function_->setGeneralValue(icon.functionOptions);
    isTemplate_->setGeneralValue(icon.iconFlags);
    noRefresh_->setGeneralValue(icon.iconFlags);
}

ResultCode ZEBFolderIconSettingsWindow::loadDataFromDisplay() {
    text_->getValue(icon_.name);
    file_->getValue(icon_.iconFile);
    function_->getValue(icon_.functionOptions);
    // Both boxes read into the same iconFlags, each through the mask given to it in the
    // constructor. A further flag needs its own mask.
    isTemplate_->getValue(icon_.iconFlags);
    noRefresh_->getValue(icon_.iconFlags);
    return RC_OK;
}
