#pragma once

#include "zebitems/model/function/function_options.h"
#include "zebprog/ui/buttons.h"

/// Whether the function changes the record of the form that runs it: adds to it, links it, or opens a window
/// that does so. Those that only show, find, print or go elsewhere change nothing of it.
bool EditsFormRecord(FunctionId id);

/// What a button of a stored view does.
struct ButtonFunction {
    ZEBFunctionOptions options;
    /// The button does not take the focus back afterwards.
    bool leavesFocus = false;

    bool editsRecord() const { return EditsFormRecord(static_cast<FunctionId>(options.functionId.value())); }
    /// Makes the command of `button` run the function for the button's form. One that would change a record
    /// that is only shown is refused, with the reason.
    void attachTo(ZEBControl& button) const;
};

/// A `Button` that runs a stored function. The arguments after the function are the `Button`'s own. It is
/// locked with the form's fields when its function changes the record.
template <class Button>
class FunctionButton : public Button {
public:
    template <class... Args>
    explicit FunctionButton(const ButtonFunction& function, const Args&... args)
        : Button(args...), editsRecord_(function.editsRecord()) {
        function.attachTo(*this);
    }

    bool changesRecord() const override { return editsRecord_; }

private:
    bool editsRecord_;
};

using ZEBUserPushButton = FunctionButton<ZEBPushButton>;
using ZEBUserGraphicPushButton = FunctionButton<ZEBGraphicPushButton>;
