/*
 * Builds names and multi-line address labels from the special fields of records. MakeAddressText
 * leads the way: AddressParts::of reads the address's own five parts, addOwner adds what the
 * options choose from the owning record, and FormatAddress joins them into lines. The name
 * functions serve addOwner and can also be called alone. Fields are found by special field id, not
 * by number, so one path serves differing record types.
 */
#include "zebitems/model/text/address_text.h"

#include "zebitems/model/item/field_ids.h"
#include "zebprog/core/sub_rec.h"

ZEBString MakeIndividualName(const ZEBRec& rec) {
    return FormatName(rec.getSpecialField(titleFieldId), rec.getSpecialField(firstNameFieldId),
                      rec.getSpecialField(middleNameFieldId), rec.getSpecialField(lastNameFieldId),
                      rec.getSpecialField(suffixFieldId));
}

ZEBString MakeBusinessName(const ZEBRec& rec) {
    return rec.getSpecialField(businessNameFieldId);
}

AddressParts AddressParts::of(const ZEBRec& address) {
    return {.street = address.getSpecialField(iconTextFieldId),
            .city = address.getSpecialField(cityFieldId),
            .state = address.getSpecialField(stateFieldId),
            .postalCode = address.getSpecialField(zipCodeFieldId),
            .country = address.getSpecialField(countryFieldId)};
}

// A part whose bit is clear keeps its value, which is empty after `of`. The default 0x06 sets name
// and businessName and leaves department and jobTitle alone.
void AddressParts::addOwner(const ZEBRec& owner, std::uint32_t lines) {
    if (lines & ADDRESS_LINE_NAME) name = MakeIndividualName(owner);
    if (lines & ADDRESS_LINE_BUSINESS_NAME) businessName = MakeBusinessName(owner);
    if (lines & ADDRESS_LINE_DEPARTMENT) department = owner.getSpecialField(departmentFieldId);
    if (lines & ADDRESS_LINE_JOB_TITLE) jobTitle = owner.getSpecialField(jobTitleFieldId);
}

ZEBString FormatAddress(const AddressParts& parts) {
    const auto newLine = QStringLiteral("\n");
    ZEBString text;
    for (const auto* line :
         {&parts.name, &parts.jobTitle, &parts.department, &parts.businessName, &parts.street})
        AppendPart(text, newLine, *line);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);

    // State and postal code are joined first, so the comma falls between the city and both of
    // them: "Springfield", "IL" and "62701" give "Springfield, IL 62701".
    ZEBString region = parts.state;
    AppendPart(region, " ", parts.postalCode);
    ZEBString place = parts.city;
    AppendPart(place, ", ", region);

    // The space at the end of the upper lines is gone by now, so a street stored as "1 Main St\n"
    // leaves no empty line above the city.
    AppendPart(text, newLine, place);
    AppendPart(text, newLine, parts.country);
    return text;
}

ZEBString MakeAddressText(const ZEBRec& address) {
    auto parts = AddressParts::of(address);
    const auto* subRec = dynamic_cast<const ZEBSubRec*>(&address);
    if (const ZEBRec* owner = subRec ? subRec->ownerRec() : nullptr) {
        // A definition without the options field gives 0 here and gets the default lines. A field
        // that exists and holds 0 takes no line from the owner.
        const FieldNum options = address.findSpecialFieldNum(addressOptionsFieldId);
        parts.addOwner(*owner, options ? address.field<ZEBInt>(options).value() : defaultAddressLines);
    }
    return FormatAddress(parts);
}
