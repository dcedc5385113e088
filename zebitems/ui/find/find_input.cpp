#include "zebitems/ui/find/find_input.h"

#include <algorithm>

#include "zebitems/model/search/condition_value.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/entry_field.h"

namespace {

/// What names a control without a label in a message: its field.
ZEBString FieldNameOf(const ZEBRecView& form, const ControlDescriptor& entry) {
    const ZEBRecDef* def = form.recDef();
    return def && entry.field != 0 ? def->getFieldName(entry.field).value_or("") : ZEBString();
}

}  // namespace

bool CheckFindInput(ZEBRecView& form) {
    const auto holdsBadInput = [&form](const ControlDescriptor& entry) {
        return entry.control && !entry.control->checkInput(FieldNameOf(form, entry));
    };
    if (std::ranges::any_of(form.controls(), holdsBadInput)) return false;

    // The form's record keeps the number as a text, which an entry field takes whatever it is.
    auto* recNum = FindSpecialControl<ZEBEntryField>(&form, recNumControlId);
    const ZEBString typed = recNum ? recNum->text().trimmed() : ZEBString();
    bool isNumber = false;
    typed.toUInt(&isNumber);
    if (typed.isEmpty() || isNumber) return true;
    const ControlDescriptor* entry = form.findControlDescriptor(recNum);
    recNum->reportInputFault(ConditionValueForm(anyType, FIELD_NUM_RECNUM),
                             entry ? FieldNameOf(form, *entry) : ZEBString());
    return false;
}

void TellUnmetConditions(const ZEBSearchItem& item, QWidget* owner) {
    if (const auto fault = StoredSearchFault(item)) ZEBMsg::userMsg(*fault, MsgStyle::warning, owner);
}
