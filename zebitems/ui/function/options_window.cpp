/*
 * Moves parameters between a ZEBFunctionOptions and the controls by walking bindings_, so a
 * derived window needs no transfer code for controls made with add().
 */
#include "zebitems/ui/function/options_window.h"

#include <algorithm>

#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"

void ZEBFunctionOptionsWindow::setOptions(ZEBFunctionOptions& options) {
    // Controls are set in the order in which they were added, which matters when one depends on
    // another.
    for (const auto& [control, parameter] : bindings_) control->setGeneralValue(options.*parameter);
}

void ZEBFunctionOptionsWindow::getOptions(ZEBFunctionOptions& options) {
    for (const auto& [control, parameter] : bindings_) control->getValue(options.*parameter);
}

bool ZEBFunctionOptionsWindow::haveOptionsChanged(ZEBFunctionOptions options) {
    // Stops at the first control that differs; a window without bindings reports no change.
    return std::ranges::any_of(bindings_, [&](const Binding& binding) {
        return binding.control->hasValueChanged(options.*binding.parameter);
    });
}

void ZEBFunctionOptionsWindow::addCommandList() {
    ZEBFunctionOptions::loadCommandList(add<ZEBComboBox>(OPTION_COMMAND, &FunctionParameters::itemCmd));
}

ZEBComboBox& ZEBFunctionOptionsWindow::addTypeList(OptionControlId id) {
    auto& types = add<ZEBComboBox>(id, &FunctionParameters::recType);
    ZEBFunctionOptions::loadTypeList(types, true);
    return types;
}

void ZEBFunctionOptionsWindow::addRecNumEntry() {
    add<ZEBEntryField>(OPTION_REC_NUM, &FunctionParameters::recNum, EntryOptions{.type = FIELD_TYPE_RECNUM});
}
