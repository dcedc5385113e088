#pragma once

#include "zebitems/ui/function/options_window.h"
#include "zebprog/ui/combo_box.h"

/// Edits a ZEBFunctionOptions: the function in the list, and its parameters in an option window inside the
/// dialog's group box FUNCTION_OPTIONS_BOX_ID. It works on a copy until getValue(). The caller fills the
/// list.
class ZEBFunctionComboBox : public ZEBComboBox {
public:
    explicit ZEBFunctionComboBox(const Place& where);
    ~ZEBFunctionComboBox() override;

    /// Null for a function without parameters.
    ZEBFunctionOptionsWindow* optionsWindow() const { return window_; }

    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;

private:
    void showOptions();

    QWidget* dialog_;
    ZEBFunctionOptions options_;
    QPointer<ZEBFunctionOptionsWindow> window_;
    QPointer<QGroupBox> box_;
};
