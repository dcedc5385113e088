#include "zebitems/ui/controls/user_buttons.h"

#include <QPointer>

#include <algorithm>

#include "zebprog/ui/commands.h"
#include "zebprog/ui/rec_view.h"

namespace {

/// The functions of the dispatcher's table that act on the calling form's record. A dialog shown from a form
/// is there to act on it: to copy an address into it, or to link it to the record picked.
constexpr FunctionId formRecordEditors[] = {
    addSubRecFunction,          showDialogFunction,
    addLinkToNewRecFunction,    addLinkToExistingRecFunction,
    linkSelectedFunction,       showLinkDetailsFunction,
    copySelectedRecordFunction, setAdvancedSearchFunction,
    showEventDetailsFunction,
};

}  // namespace

bool EditsFormRecord(FunctionId id) {
    return std::ranges::find(formRecordEditors, id) != std::end(formRecordEditors);
}

void ButtonFunction::attachTo(ZEBControl& button) const {
    const QPointer<QWidget> window = button.controlWindow();
    AddCommandHandler(window->parentWidget(), window, [function = *this, &button, window](CommandId id) {
        if (id != button.controlId()) return false;
        ZEBRecView* form = button.view();
        if (function.editsRecord() && form && form->refusesChange()) return true;
        function.options.executeFunction(form, &button, nullptr);
        if (window && !function.leavesFocus) window->setFocus();
        return true;
    });
}
