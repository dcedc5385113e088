#pragma once

#include "zebitems/model/function/function_options.h"
#include "zebprog/ui/buttons.h"

/// What a button of a stored view does.
struct ButtonFunction {
    ZEBFunctionOptions options;
    /// The button does not take the focus back afterwards.
    bool leavesFocus = false;

    /// Makes the command of `button` run the function for the button's form.
    void attachTo(ZEBControl& button) const;
};

/// A `Button` that runs a stored function. The arguments after the function are the `Button`'s own.
template <class Button>
class FunctionButton : public Button {
public:
    template <class... Args>
    explicit FunctionButton(const ButtonFunction& function, const Args&... args) : Button(args...) {
        function.attachTo(*this);
    }
};

using ZEBUserPushButton = FunctionButton<ZEBPushButton>;
using ZEBUserGraphicPushButton = FunctionButton<ZEBGraphicPushButton>;
