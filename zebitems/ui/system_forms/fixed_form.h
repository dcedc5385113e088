#pragma once

#include <memory>
#include <span>

#include "zebitems/model/function/function_options.h"
#include "zebprog/core/control_type.h"
#include "zebprog/ui/rec_view.h"

class ZEBComboBox;

/// One control of a fixed form. Its label and place are those of its id in the form's dialog resource.
struct FormRow {
    /// An entry field, combo box, check box or sub-item list. An entry field takes its field's type, and a
    /// check box without a field makes the sub-record its array's default.
    ControlType control = CONTROL_TYPE_ENTRY_FIELD;
    int id = 0;
    FieldNum field = 0;
    /// How much may be typed into an entry field; 0 for no limit.
    int maxLength = 0;
    /// The id of a sub-item list's Add New button.
    int button = 0;
    /// Fills a combo box, once all the controls are made.
    void (*fill)(ZEBComboBox& combo) = nullptr;
    /// For an entry field whose field holds function options: the one number of them that it edits.
    ZEBInt ZEBFunctionOptions::*part = nullptr;
    /// Without such a row, the first one takes the focus.
    bool firstFocus = false;
    /// Makes a control of the form's own, in place of the kind that `control` names.
    ZEBControl* (*make)(const Place& where) = nullptr;
};

/// The form of a system record: a dialog resource and a row for each control, in the control table's order.
/// A form that does more than show its fields derives from this.
class AFixedFormView : public ZEBRecView {
public:
    /// `rows` must outlive the form.
    AFixedFormView(ZEBModule* module, int resourceId, ZEBRecDef* def, std::span<const FormRow> rows);

    void initControls(ZEBViewWindow& window) override;

private:
    std::span<const FormRow> rows_;
};
