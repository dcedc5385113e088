#include "zebitems/ui/controls/user_buttons.h"

#include <QPointer>

#include "zebprog/ui/commands.h"

void ButtonFunction::attachTo(ZEBControl& button) const {
    const QPointer<QWidget> window = button.controlWindow();
    AddCommandHandler(window->parentWidget(), window, [function = *this, &button, window](CommandId id) {
        if (id != button.controlId()) return false;
        function.options.executeFunction(button.view(), &button, nullptr);
        if (window && !function.leavesFocus) window->setFocus();
        return true;
    });
}
