// The settings that bind a control to a field.
#include <QLineEdit>

#include <algorithm>

#include "zebdesign/editor/design_window.h"
#include "zebdesign/editor/settings.h"
#include "zebitems/model/view/field_link.h"
#include "zebprog/ui/combo_box.h"

namespace {

using Control = AControlDefSubItem;

void AddFieldChoice(const Editing& editing, const ZEBString& noneText) {
    NamedValues fields = editing.design.fieldsFor(editing.control);
    // The entry for 0 goes in front, and choosing it makes bind release the field.
    fields.insert(fields.begin(), {noneText, 0});
    // The setter runs long after this function has returned, so it holds its own copy of
    // `editing`, which still refers to the same design and control.
    editing.pane.addChoice(
        "Field", Choices(fields), editing.control.fieldNum,
        [editing](int number) { editing.design.bind(editing.control, number); }, Affects::others);
}

/// Sets one of the control's copies of its field's description.
template <class Value>
auto FieldSetter(const Editing& editing, Value Control::*member) {
    // The control is written first, because fieldEdited copies this control's description to the
    // others that show the field. The other way round they would get the old value.
    return [editing, member](const Value& value) {
        editing.control.*member = value;
        editing.design.fieldEdited(editing.control);
    };
}

void AddFieldDescription(const Editing& editing) {
    const auto& [pane, design, control] = editing;
    QLineEdit* name =
        pane.addText("Field's name", control.boundName, FieldSetter(editing, &Control::boundName));
    // An empty name is allowed only for a new field, since prepareDefinition then fills in the
    // control's title.
    if (control.fieldNum == 0) name->setPlaceholderText("The same as the label");

    const std::vector<FieldType>& suitable = KindOf(design.view(), control).fieldTypes;
    // A kind that can hold a single type leaves nothing to choose, so the row is left out.
    if (suitable.size() > 1) {
        NamedValues types;
        // Keeps the order and wording of PlainFieldTypes. A value list, which may hold whole
        // numbers, text, record numbers and sub-record numbers, therefore offers four entries,
        // with "Text" first.
        std::ranges::copy_if(PlainFieldTypes(), std::back_inserter(types), [&](const NamedValue& type) {
            return std::ranges::count(suitable, type.value) > 0;
        });
        pane.addChoice("Holds", Choices(types), control.boundType, FieldSetter(editing, &Control::boundType),
                       Affects::others);
    }
    if (control.boundType == FIELD_TYPE_ARRAY) {
        const auto setType = [editing](int type) {
            // The values name fields of the type before.
            editing.control.values.clear();
            FieldSetter(editing, &Control::boundSetting2)(type);
        };
        // Choosing no type stores 0, which findFault later reports as missing.
        AddTypeChoice(pane, "Sub-records", control.boundSetting2.asRecNum(), setType);
    }
    pane.addChoice(
        "Field's role", [](ZEBComboBox& combo) { ZEBFunctionOptions::loadSpecialFieldIdList(combo, true); },
        control.boundSpecialId, FieldSetter(editing, &Control::boundSpecialId));
}

}  // namespace

NamedValues PlainFieldTypes() {
    return {
        {"Text", FIELD_TYPE_STRING},
        {"A number", FIELD_TYPE_NUMBER},
        {"A whole number", FIELD_TYPE_INT},
        {"An amount of money", FIELD_TYPE_MONEY},
        {"A date", FIELD_TYPE_DATE},
        {"A time of day", FIELD_TYPE_TIME},
        {"A duration", FIELD_TYPE_DURATION},
        {"A record's number", FIELD_TYPE_RECNUM},
        {"A sub-record's number", FIELD_TYPE_SUBRECNUM},
    };
}

void BoundFieldSetting(const Editing& editing) {
    const auto& [pane, design, control] = editing;
    // Controls that hold no data get no field rows at all, so this setting can stand in any kind's
    // list.
    if (!IsDataBound(control)) return;
    AddFieldChoice(editing, design.editsFields() ? "<New Field>" : "<None>");
    // Only a field that this form may define has a description to edit: a new one, with number 0,
    // or one of the type's own. A pseudo-field gets the choice but not these rows.
    if (design.editsFields() && (control.fieldNum == 0 || IsDefinedField(control.fieldNum)))
        AddFieldDescription(editing);
}

void PrintedFieldSetting(const Editing& editing) {
    AddFieldChoice(editing, "<None>");
    // Without a definite type there is no definition to list fields from, so the choice holds just
    // "<None>" and the note tells the user why.
    if (editing.design.typeAt(editing.control) == anyType)
        editing.pane.addNote("To print a field, choose the record type in the report's settings.");
}

void AddTypeChoice(SettingsPane& pane, const ZEBString& label, RecType type, std::function<void(int)> set) {
    pane.addChoice(label, UserTypes("<Choose a Type>"), static_cast<int>(type), set, Affects::others);
    // The button stores its result through the same `set` as the choice, so side effects such as
    // clearing the old values happen either way. It gives false when the user closed the other
    // window without saving, and `set` is then not called.
    pane.addButton({}, "Design a New Type...", [&pane, set] {
        const RecType designed = DesignNewType(&pane);
        if (designed != 0) set(static_cast<int>(designed));
        return designed != 0;
    });
}
