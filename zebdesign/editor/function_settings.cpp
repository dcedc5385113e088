// The settings that are kept in a control's function options.
#include <algorithm>

#include "zebdesign/editor/settings.h"
#include "zebitems/ui/function/function_combo_box.h"

namespace {

using Parameter = ZEBInt FunctionParameters::*;
using P = FunctionParameters;

// Serves both the list in FunctionWindow and the label in FunctionSetting, so that a function that
// can be chosen there can also be named on the button.
NamedValues ButtonFunctions() {
    NamedValues functions = FunctionEntries(true);
    // Only a form's button can run these.
    functions.push_back({"Link Selected Record", linkSelectedFunction});
    functions.push_back({"Copy Selected Record", copySelectedRecordFunction});
    return functions;
}

// Lets the user pick a function and fill in its options. It works on the caller's options
// directly, so a caller that wants to know whether something changed has to keep a copy from
// before.
class FunctionWindow : public ZEBEntryWindow {
public:
    FunctionWindow(QWidget* owner, ZEBFunctionOptions& options)
        : ZEBEntryWindow(dialog(), owner),
          options_(options),
          function_(new ZEBFunctionComboBox(InDialog(this, listId))) {
        // The entries go in before the value, so that the current function is there to be
        // selected.
        Choices(ButtonFunctions())(*function_);
        function_->setGeneralValue(options);
    }

    ResultCode loadDataFromDisplay() override {
        function_->getValue(options_);
        return RC_OK;
    }

private:
    // The label and the list take the numbers after the window's, 7011 and 7012.
    enum Id { windowId = 7010, labelId, listId };

    // Static because its result is an argument of the base class constructor, which runs before
    // this object's own members exist.
    static DialogTemplate dialog() {
        return {windowId,
                "Button Function",
                {{listId, labelId, "&Function"}, {FUNCTION_OPTIONS_BOX_ID, 0, "Function options"}},
                OkCancelButtons()};
    }

    ZEBFunctionOptions& options_;
    ZEBFunctionComboBox* function_;
};

// The member pointer picks which number of the function options the row edits. The setter keeps a
// reference to that number, so the control must live as long as the row can be used.
void AddParameter(const Editing& editing, const ZEBString& label, Parameter parameter,
                  const ChoiceLoader& load) {
    ZEBInt& value = editing.control.functionOptions.*parameter;
    editing.pane.addChoice(
        label, load, value, [&value](int chosen) { value = chosen; }, Affects::others);
}

/// A type, and one of its fields.
void AddTypeAndField(const Editing& editing, const ZEBString& typeLabel, const ZEBString& noType,
                     Parameter type, const ZEBString& fieldLabel, Parameter field) {
    ZEBFunctionOptions& options = editing.control.functionOptions;
    // A field number has meaning only within its type. Field 3 of the old type would be some other
    // field of the new one, so a new type clears the field.
    const auto setType = [&options, type, field](int chosen) {
        options.*type = chosen;
        options.*field = 0;
    };
    editing.pane.addChoice(typeLabel, Types(noType), options.*type, setType, Affects::others);
    // Without a type there is no field to choose, and the row is left out. With type 0 but field 5
    // it still appears, so that the stored number can be seen and changed.
    if (options.*type == 0 && options.*field == 0) return;
    // The type is copied when the row is built, so a later change of type needs the row built
    // again for its list to match.
    AddParameter(editing, fieldLabel, field, [type = (options.*type).asRecNum()](ZEBComboBox& combo) {
        ZEBFunctionOptions::loadFieldNameList(combo, type, {.withAny = true, .numberedWithoutType = true});
    });
}

// Offers the array fields of a type, each with its field number as the value. Field numbers start
// at 1. For anyType, or a type without a definition, the list is empty.
NamedValues SubRecordLists(RecType type) {
    NamedValues lists;
    const ZEBRecDef* def = type == anyType ? nullptr : ZEBRecDef::getItemDef(type);
    for (FieldNum number = 1; def && number <= def->numFields(); ++number) {
        if (def->fieldDef(number)->type == FIELD_TYPE_ARRAY)
            lists.push_back({*def->getFieldName(number), number});
    }
    return lists;
}

}  // namespace

// Shows the current function on a button that opens FunctionWindow, then adds a row for the
// functions that need one more number. That number is additionalInfo in both cases, holding an
// array field's number for one function and a type for the others.
void FunctionSetting(const Editing& editing) {
    ZEBFunctionOptions& options = editing.control.functionOptions;
    const NamedValues functions = ButtonFunctions();
    // An id that is not in the list, such as that of a button with no function yet, gives the
    // label "Choose...".
    const auto named = std::ranges::find(functions, options.functionId.value(), &NamedValue::value);
    editing.pane.addButton("Runs", (named == functions.end() ? "Choose" : named->text) + "...",
                           [editing, &options] {
                               // The window writes into the options themselves, so the comparison
                               // needs this copy. Confirming without a change reports none.
                               const ZEBFunctionOptions before = options;
                               FunctionWindow window(&editing.pane, options);
                               return DoEntryWindow(window) == CMD_OK && options != before;
                           });

    // The option windows have no row for these.
    if (options.functionId == addSubRecFunction)
        AddParameter(editing, "Adds to", &P::additionalInfo, Choices(SubRecordLists(editing.design.type())));
    if (options.functionId == addLinkToNewRecFunction || options.functionId == showEventDetailsFunction)
        AddParameter(editing, "Links a", &P::additionalInfo, UserTypes("<Choose a Type>"));
}

// The parameters hold two pairs of type and field: recType with additionalInfo, and recNum with
// additionalInfo2. In the second pair recNum therefore holds a type, not a record's number, and it
// is offered for search fields only.
void SearchConditionSetting(const Editing& editing) {
    AddTypeAndField(editing, "Searches", "<Any Type>", &P::recType, "In the field", &P::additionalInfo);
    NamedValues comparisons = SearchCommandEntries();
    // Gives the value 0 an entry of its own at the top, so that a control with no comparison set
    // shows "<Standard>".
    comparisons.insert(comparisons.begin(), {"<Standard>", 0});
    AddParameter(editing, "Comparison", &P::itemCmd, Choices(comparisons));
    if (editing.control.controlType == CONTROL_TYPE_SEARCH_FIELD)
        AddTypeAndField(editing, "And also", "<Nothing Else>", &P::recNum, "In its field",
                        &P::additionalInfo2);
}

void PrintConditionSetting(const Editing& editing) {
    editing.pane.addNote(
        "While it is clear, the report leaves out the controls of this role, or else of this field or type.");
    // The role's row comes before type and field, in the order in which the note says they count.
    RoleSetting(editing);
    AddTypeAndField(editing, "Type", "<None>", &P::recType, "Field", &P::additionalInfo);
}
