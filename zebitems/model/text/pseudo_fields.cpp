/*
 * Computes the text of the negative field numbers that individuals and businesses answer for their
 * phones, addresses and codes. One table of runs serves two purposes: PseudoFieldText() finds the
 * run that holds a number and calls its line or note function, and NamePseudoFields() walks the
 * same runs to label each number. Both take a kind's place in its array as its distance below the
 * start of the run.
 */
#include "zebitems/model/text/pseudo_fields.h"

#include <span>

#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/text/data_strings.h"

namespace {

struct Kind {
    /// Null for the default phone or address.
    const char* name;
    DataStringFunction line;
};

// The position is part of the field number: Home, at index 2, is -12 for the brief line, -32 for
// the note and -52 for the full line. The 12 entries fill -10 to -21, right up to the address run
// at -22, so one more would overlap it.
constexpr Kind phoneKinds[] = {
    {nullptr, MakeDataStringDefaultPhone},    {"Work", MakeDataStringWorkPhone},
    {"Home", MakeDataStringHomePhone},        {"Fax-Work", MakeDataStringFaxWorkPhone},
    {"Fax-Home", MakeDataStringFaxHomePhone}, {"Cellular", MakeDataStringCellularPhone},
    {"Pager", MakeDataStringPagerPhone},      {"Vacation", MakeDataStringVacationPhone},
    {"Modem", MakeDataStringModemPhone},      {"School", MakeDataStringSchoolPhone},
    {"Temp", MakeDataStringTempPhone},        {"Other", MakeDataStringOtherPhone},
};

// Eight entries fill -22 to -29, and the phone notes start at -30.
constexpr Kind addressKinds[] = {
    {nullptr, MakeDataStringDefaultAddress},     {"Work", MakeDataStringWorkAddress},
    {"Home", MakeDataStringHomeAddress},         {"EMail", MakeDataStringEMailAddress},
    {"Vacation", MakeDataStringVacationAddress}, {"School", MakeDataStringSchoolAddress},
    {"Temp", MakeDataStringTempAddress},         {"Other", MakeDataStringOtherAddress},
};

/// Pseudo-fields that count downward from `first`, one for each kind.
struct Run {
    FieldNum first;
    std::span<const Kind> kinds;
    const char* nameSuffix;
    DataForm form = DataForm::full;
    /// When set, the run gives the note that this finds, and not the line.
    decltype(&FindPhoneField) findNote = nullptr;
};

constexpr Run runs[] = {
    {defaultPhonePseudoField, phoneKinds, " Phone", DataForm::brief},
    {defaultAddressPseudoField, addressKinds, " Address", DataForm::brief},
    {.first = defaultPhoneNotePseudoField,
     .kinds = phoneKinds,
     .nameSuffix = " Phone Note",
     .findNote = FindPhoneField},
    {.first = defaultAddressNotePseudoField,
     .kinds = addressKinds,
     .nameSuffix = " Address Note",
     .findNote = FindAddressField},
    {defaultPhoneFullPseudoField, phoneKinds, " Phone (Full)"},
    {defaultAddressFullPseudoField, addressKinds, " Address (Full)"},
};

bool HasPseudoFields(const ZEBRecDef& def) {
    return def.name() == u"Individual" || def.name() == u"Business";
}

}  // namespace

ZEBString PseudoFieldText(const ZEBRec& rec, FieldNum number) {
    if (!rec.recDef() || !HasPseudoFields(*rec.recDef())) return {};
    if (number == codeListPseudoField) return MakeDataStringCodeList(rec, nullptr, DataForm::full);

    for (const Run& run : runs) {
        // For -25 the brief address run matches, since it reaches from -22 to -29, and index 3 is
        // EMail.
        if (number > run.first || number <= run.first - std::ssize(run.kinds)) continue;
        const Kind& kind = run.kinds[run.first - number];
        if (!run.findNote) return kind.line(rec, nullptr, run.form);
        // The default kind has no name and is asked for with nullopt.
        return run.findNote(rec, kind.name ? std::optional<ZEBString>(kind.name) : std::nullopt, noteFieldId);
    }
    return {};
}

void NamePseudoFields(ZEBRecDef& def) {
    if (!HasPseudoFields(def)) return;
    for (const Run& run : runs) {
        FieldNum number = run.first;
        for (const Kind& kind : run.kinds)
            def.setPseudoFieldName(number--, ZEBString(kind.name ? kind.name : "Default") + run.nameSuffix);
    }
    def.setPseudoFieldName(codeListPseudoField, "Code List");
}
