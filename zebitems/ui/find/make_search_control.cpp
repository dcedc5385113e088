/*
 * Builds live search controls from stored control definitions. Members of the definition are read
 * with a meaning that depends on the control type, and the helpers here do that translation.
 * MakeSearchControl picks the class, and Make constructs it and hands it its condition.
 */
#include "zebitems/ui/find/make_search_control.h"

#include "zebitems/ui/find/search_controls.h"
#include "zebitems/ui/form/control_builders.h"

namespace {

/// A check box needs its list source for other things, and keeps the trigger in its option.
SearchTrigger TriggerOf(const AControlDefSubItem& definition) {
    // A listSource of 1 gives a search field atOnce, while a check box gets whileChecked from a
    // controlOption of 3.
    const bool isCheckBox = definition.controlType == CONTROL_TYPE_SEARCH_CHECKBOX;
    return static_cast<SearchTrigger>(
        (isCheckBox ? definition.controlOption : definition.listSource).value());
}

SearchInfo InfoOf(const AControlDefSubItem& definition) {
    const ZEBFunctionOptions& options = definition.functionOptions;
    // The function options double as the condition: record type, field number and, in itemCmd, the
    // operator. An itemCmd of 0 is replaced by the control's usual operator in setSearchInfo.
    SearchInfo info{options.recType.asRecNum(), options.additionalInfo,
                    static_cast<SearchOp>(options.itemCmd.value())};
    // Only a search field takes a second type and field. Its inputFault accepts a text that suits
    // either one.
    if (definition.controlType == CONTROL_TYPE_SEARCH_FIELD) {
        info.secondItemType = options.recNum.asRecNum();
        info.secondFieldNum = options.additionalInfo2;
    }
    return info;
}

/// A search field keeps the type of its value where a list keeps its item type.
FieldType ValueTypeOf(const AControlDefSubItem& definition) {
    const auto type = static_cast<FieldType>(definition.linkedType.value());
    // A type whose ZEBFieldInfo holds no value cannot be typed into an entry field, so it is
    // treated as a string.
    const bool isPlain = !std::holds_alternative<std::monostate>(ZEBFieldInfo(type).value());
    return isPlain ? type : FIELD_TYPE_STRING;
}

template <class Control, class... Args>
Control* Make(const AControlDefSubItem& definition, const Args&... args) {
    auto* control = new Control(args...);
    // Follows the constructor because an operator of 0 is resolved with the usual operator that
    // the constructor sets.
    control->setSearchInfo(InfoOf(definition));
    return control;
}

}  // namespace

ZEBControl* MakeSearchControl(const AControlDefSubItem& definition, const Place& where) {
    const SearchTrigger trigger = TriggerOf(definition);
    switch (definition.controlType) {
        case CONTROL_TYPE_SEARCH_FIELD:
            return Make<ZEBSearchField>(definition, where, ValueTypeOf(definition), trigger, definition.text);
        case CONTROL_TYPE_SEARCH_COMBOBOX: {
            auto* combo = Make<ZEBSearchComboBox>(definition, where, trigger);
            definition.loadValuesIntoComboBox(*combo, false);
            return combo;
        }
        case CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX:
            // Here linkedType is the type of the records offered, not the type of a value.
            return Make<ZEBSearchItemComboBox>(definition, where, definition.linkedType.asRecNum(), trigger);
        case CONTROL_TYPE_SEARCH_CHECKBOX: {
            CheckBoxOptions options = CheckBoxOptionsOf(definition);
            // Must be set before the box is made, since the constructor receives these options.
            options.notifiesChanges = WantsSearchOnChange(definition);
            auto* box = Make<ZEBSearchCheckBox>(definition, where, options, trigger);
            box->setText(definition.text);
            return box;
        }
        default: return nullptr;
    }
}

bool WantsSearchOnChange(const AControlDefSubItem& definition) {
    const SearchTrigger trigger = TriggerOf(definition);
    if (definition.controlType != CONTROL_TYPE_SEARCH_CHECKBOX) return trigger == SearchTrigger::throughForm;
    // Relies on the order of SearchTrigger: 1, 2 and 3 give true, 0 and 4 give false. The other
    // controls want it for throughForm alone.
    return trigger >= SearchTrigger::atOnce && trigger <= SearchTrigger::whileChecked;
}
