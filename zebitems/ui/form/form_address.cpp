/*
 * Builds address text from what an open form shows, whether or not that has reached a record. Each
 * part is looked up by its control's role, first on the form and then on its parent. The name
 * lines come from the parent's current record, and the form's own check boxes choose among them.
 */
#include "zebitems/ui/form/form_address.h"

#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/ui/buttons.h"

namespace {

ZEBControl* FindControl(ZEBRecView* view, SpecialControlId id) {
    const auto* form = AGeneralItemView::of(view);
    return form ? form->findSpecialControl(id) : nullptr;
}

ZEBString PartText(ZEBRecView& view, SpecialControlId id) {
    ZEBControl* control = FindControl(&view, id);
    // The parent is asked only when the form lacks the control. One that is there but empty, or
    // not bound to a field, gives empty text.
    if (!control) control = FindControl(view.parentView(), id);
    ZEBString text;
    if (control && control->binding() == ZEBControl::Binding::field) control->getValue(text);
    return text;
}

std::uint32_t ChosenLines(ZEBRecView& view) {
    constexpr std::pair<SpecialControlId, AddressLine> boxes[] = {
        {addContactNameControlId, ADDRESS_LINE_NAME},
        {addBusinessNameControlId, ADDRESS_LINE_BUSINESS_NAME},
        {addDepartmentControlId, ADDRESS_LINE_DEPARTMENT},
        {addJobTitleControlId, ADDRESS_LINE_JOB_TITLE},
    };
    std::uint32_t lines = 0;
    for (const auto& [id, line] : boxes) {
        const auto* box = dynamic_cast<const ZEBCheckBox*>(FindControl(&view, id));
        // A box that exists decides alone, so an unchecked one drops even a default line.
        if (box ? box->isChecked() : (defaultAddressLines & line) != 0) lines |= line;
    }
    return lines;
}

}  // namespace

ZEBString MakeAddressText(ZEBRecView& view) {
    AddressParts parts{.street = PartText(view, addressControlId),
                       .city = PartText(view, cityControlId),
                       .state = PartText(view, stateControlId),
                       .postalCode = PartText(view, zipControlId),
                       .country = PartText(view, countryControlId)};
    const ZEBRec* owner = view.parentView() ? view.parentView()->curRec() : nullptr;
    if (owner) parts.addOwner(*owner, ChosenLines(view));
    return FormatAddress(parts);
}
