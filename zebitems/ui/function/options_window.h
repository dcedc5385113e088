#pragma once

#include <vector>

#include "zebitems/model/function/function_options.h"
#include "zebitems/ui/function/option_ids.h"
#include "zebprog/ui/control.h"
#include "zebprog/ui/dialog.h"

class ZEBComboBox;

/// The controls for the parameters of one function. ZEBFunctionOptions::showOptionsWindow() makes it.
/// Parameters and flag bits that it has no control for are left alone.
class ZEBFunctionOptionsWindow : public ZEBEntryWindow {
public:
    virtual void setOptions(ZEBFunctionOptions& options);
    virtual void getOptions(ZEBFunctionOptions& options);
    virtual bool haveOptionsChanged(ZEBFunctionOptions options);

protected:
    using Parameter = ZEBInt FunctionParameters::*;

    ZEBFunctionOptionsWindow(OptionsWindowId id, QWidget* parent) : ZEBEntryWindow(id, parent) {}

    /// Makes the control of a dialog row, to edit `parameter`.
    template <class Control, class... Settings>
    Control& add(OptionControlId id, Parameter parameter, Settings&&... settings) {
        auto* control = new Control(InDialog(this, id), std::forward<Settings>(settings)...);
        bindings_.push_back({control, parameter});
        return *control;
    }

    void addCommandList();
    ZEBComboBox& addTypeList(OptionControlId id = OPTION_TYPE);
    void addRecNumEntry();

private:
    struct Binding {
        ZEBControl* control;
        Parameter parameter;
    };

    std::vector<Binding> bindings_;
};
