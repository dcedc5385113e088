/*
 * Builds a record form's controls from a table of rows. The first rule that fits a row decides its
 * control: the row's own factory, the check box that marks a default, one number of the function
 * options, and last the control type. The form registers each control under its position in the
 * table, then goes through the rows again to fill the combo boxes.
 */
#include "zebitems/ui/system_forms/fixed_form.h"

#include "zebitems/ui/controls/advanced_check_box.h"
#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/form/control_options.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/view_window.h"

namespace {

/// Edits one number of a field that holds function options.
class FunctionPartField : public ZEBEntryField {
public:
    FunctionPartField(const Place& where, ZEBInt ZEBFunctionOptions::*part)
        : ZEBEntryField(where, {.type = FIELD_TYPE_INT}), part_(part) {}

    // These three calls differ from the base class only in the value, which is first narrowed to
    // one number.
    void setGeneralValue(FieldRef value) override { ZEBEntryField::setGeneralValue(partOf(value)); }
    void getValue(FieldRef value) override { ZEBEntryField::getValue(partOf(value)); }
    bool hasValueChanged(FieldRef value) override { return ZEBEntryField::hasValueChanged(partOf(value)); }

private:
    FieldRef partOf(FieldRef value) const {
        // The reference points into the options object itself, so several controls can share one
        // field while each touches its own number. A value that holds no function options is
        // passed on unchanged.
        auto* options = dynamic_cast<ZEBFunctionOptions*>(value.as<ZEBPackObject>());
        return options ? FieldRef(options->*part_) : value;
    }

    ZEBInt ZEBFunctionOptions::*part_;
};

bool MakesDefault(const FormRow& row) {
    return row.control == CONTROL_TYPE_CHECKBOX && row.field == 0;
}

ZEBControl* MakeControl(const FormRow& row, const Place& where, const ZEBRecDef* def) {
    if (row.make) return row.make(where);
    if (MakesDefault(row)) return new ZEBAdvancedCheckBox(where, ZEBAdvancedCheckBox::Mode::defaultSubItem);
    if (row.part) return new FunctionPartField(where, row.part);
    switch (row.control) {
        case CONTROL_TYPE_CHECKBOX: return new ZEBCheckBox(where);
        case CONTROL_TYPE_SUBITEMLIST: return new ZEBSubItemList(where, row.button);
        case CONTROL_TYPE_COMBOBOX: {
            auto* combo = new ZEBComboBox(where);
            combo->zeroIsNoSelection = false;
            return combo;
        }
        default: {
            // Without a record definition there is no prototype to ask for the type, so the field
            // is edited as a string.
            const FieldType type = def ? def->prototype().fieldType(row.field) : FIELD_TYPE_STRING;
            return new ZEBEntryField(where, {.type = type, .maxLength = row.maxLength});
        }
    }
}

}  // namespace

AFixedFormView::AFixedFormView(ZEBModule* module, int resourceId, ZEBRecDef* def,
                               std::span<const FormRow> rows)
    : ZEBRecView(module, resourceId, def), rows_(rows) {}

void AFixedFormView::initControls(ZEBViewWindow& window) {
    initControlInfo(static_cast<int>(rows_.size()));
    int position = 0;
    for (const FormRow& row : rows_) {
        ZEBControl* made = MakeControl(row, InDialog(&window, row.id), recDef());
        setControlInfo(++position, {.control = made,
                                    .controlType = row.control,
                                    .id = row.id,
                                    .field = row.field,
                                    .listSource = MakesDefault(row) ? CHECK_BOX_DEFAULT_SUB_ITEM : 0});
        // The first row sets the focus provisionally; a later row with firstFocus sets it again.
        if (position == 1 || row.firstFocus) window.setFirstFocus(made->controlWindow());
    }
    // Counting restarts so that each row meets the control registered for it above, from position
    // 1.
    position = 0;
    for (const FormRow& row : rows_) {
        auto* combo = dynamic_cast<ZEBComboBox*>(control(++position));
        if (combo && row.fill) row.fill(*combo);
    }
}
