/*
 * Keeps a function choice and its parameters together while a dialog edits them. Selecting a
 * function or loading a value updates options_ and rebuilds the option window from it. Reading
 * back takes the function from options_ but the parameters from the window, since typed values are
 * not copied into options_.
 */
#include "zebitems/ui/function/function_combo_box.h"

#include <QGroupBox>

#include "zebprog/core/check.h"
#include "zebprog/core/fetch.h"

namespace {

ZEBFunctionOptions* OptionsIn(FieldRef value, const char* complaint) {
    auto* options = dynamic_cast<ZEBFunctionOptions*>(value.as<ZEBPackObject>());
    Check(options, "FieldType == FIELD_TYPE_CUSTOM", complaint);
    return options;
}

/// These cannot run without a record to start with.
bool NeedsCommand(ZEBInt functionId) {
    return functionId == browseItemsFunction || functionId == browseViewsFunction ||
           functionId == designReportsFunction;
}

}  // namespace

ZEBFunctionComboBox::ZEBFunctionComboBox(const Place& where) : ZEBComboBox(where), dialog_(where.parent) {
    onSelect([this] {
        // Rebuilding for the function already shown would reset the window to options_ and lose
        // what was typed.
        if (options_.functionId == selectedHandle()) return;
        options_.functionId = selectedHandle();
        // Only a command of 0 is replaced, and this happens before showOptions() so that the new
        // window shows firstOrNewItem.
        if (options_.itemCmd == 0 && NeedsCommand(options_.functionId)) options_.itemCmd = firstOrNewItem;
        showOptions();
    });
}

ZEBFunctionComboBox::~ZEBFunctionComboBox() {
    delete window_;
}

void ZEBFunctionComboBox::showOptions() {
    // A window may clear what its function does not use, which another that is chosen next may still need.
    ZEBFunctionOptions(options_).showOptionsWindow(dialog_, window_, box_);
}

void ZEBFunctionComboBox::setGeneralValue(FieldRef value) {
    const auto* options = OptionsIn(value, "Illegal Field Type in ZEBComboBox::setValue");
    if (!options) return;
    options_ = *options;
    setValue(options_.functionId.asRecNum());
    showOptions();
}

void ZEBFunctionComboBox::getValue(FieldRef value) {
    auto* options = OptionsIn(value, "Illegal Field Type in ZEBComboBox::getValue");
    if (!options) return;
    options->functionId = options_.functionId;
    // Without a window, only the function id is written and the field's other parameters keep
    // their values.
    if (window_) window_->getOptions(*options);
}

bool ZEBFunctionComboBox::hasValueChanged(FieldRef value) {
    const auto* options = OptionsIn(value, "Illegal Field Type in ZEBComboBox::hasValueChanged");
    if (!options) return false;
    return options->functionId != options_.functionId || (window_ && window_->haveOptionsChanged(*options));
}
