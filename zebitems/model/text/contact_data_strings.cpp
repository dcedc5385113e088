// The data strings that give one of a person's or business's phones or addresses.
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/model/text/lookup.h"

namespace {

using Kind = std::optional<ZEBString>;

/// A type of sub-record of which a contact has several, told apart by their kinds.
struct ContactPart {
    // Kept as a name because `phone` and `address` are built during static initialization. findIn
    // asks for the type's number at each call, when the definitions can be looked up.
    ZEBString typeName;
    // The special field that holds the kind. It differs between the two types: typeFieldId for
    // phones, addressTypeFieldId for addresses.
    int kindFieldId;
    DataStringFunction makeLine;

    // A kind of std::nullopt asks for the contact's default sub-record, while an empty string
    // still counts as a kind to look up. Null means that there is nothing to show, so both callers
    // test for it.
    const ZEBSubRec* findIn(const ZEBRec& rec, const Kind& kind) const {
        const RecType type = ZEBItemDef::getDefType(typeName);
        // Elsewhere type 0 stands for records of every type, so it must not reach the lookups
        // below when no definition has this name.
        if (type == 0) return nullptr;
        return kind ? FindSubRecGivenType(rec, type, kindFieldId, *kind) : rec.findDefaultSubRec(type);
    }

    // `fields` and `form` are handed on with the sub-record, so the numbers in `fields` are those
    // of the phone or address, not of the contact.
    ZEBString line(const ZEBRec& rec, const Kind& kind, const ZEBIntArray* fields, DataForm form) const {
        const ZEBSubRec* part = findIn(rec, kind);
        return part ? makeLine(*part, fields, form) : ZEBString();
    }

    // Chooses the sub-record just as line does but reads one field of it, without makeLine. A
    // missing sub-record and an empty field look the same to the caller.
    ZEBString field(const ZEBRec& rec, const Kind& kind, int specialFieldId) const {
        const ZEBSubRec* part = findIn(rec, kind);
        return part ? part->getSpecialField(specialFieldId) : ZEBString();
    }
};

const ContactPart phone{"Phone", typeFieldId, MakeDataStringForPhone};
const ContactPart address{"Address", addressTypeFieldId, MakeDataStringForAddress};

}  // namespace

// Here the caller chooses the kind, and std::nullopt reads from the default address.
ZEBString FindAddressField(const ZEBRec& rec, const Kind& kind, int specialFieldId) {
    return address.field(rec, kind, specialFieldId);
}

ZEBString FindPhoneField(const ZEBRec& rec, const Kind& kind, int specialFieldId) {
    return phone.field(rec, kind, specialFieldId);
}

ZEBString MakeDataStringDefaultPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, std::nullopt, fields, form);
}

// The literal becomes the kind that FindSubRecGivenType looks for in typeFieldId, so it has to
// match what the phone records store. A contact without such a phone gives an empty string, with
// no second try at the default phone.
ZEBString MakeDataStringWorkPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Work", fields, form);
}

ZEBString MakeDataStringHomePhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Home", fields, form);
}

ZEBString MakeDataStringFaxWorkPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Fax-Work", fields, form);
}

ZEBString MakeDataStringFaxHomePhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Fax-Home", fields, form);
}

ZEBString MakeDataStringCellularPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Cellular", fields, form);
}

ZEBString MakeDataStringPagerPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Pager", fields, form);
}

ZEBString MakeDataStringVacationPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Vacation", fields, form);
}

ZEBString MakeDataStringModemPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Modem", fields, form);
}

ZEBString MakeDataStringSchoolPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "School", fields, form);
}

ZEBString MakeDataStringTempPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Temp", fields, form);
}

ZEBString MakeDataStringOtherPhone(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return phone.line(rec, "Other", fields, form);
}

// The default address is looked up by the address type alone, so it does not depend on which phone
// is the default.
ZEBString MakeDataStringDefaultAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, std::nullopt, fields, form);
}

ZEBString MakeDataStringWorkAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "Work", fields, form);
}

ZEBString MakeDataStringHomeAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "Home", fields, form);
}

// An e-mail address is an "Address" sub-record of kind "EMail", so MakeDataStringForAddress writes
// it as it does a postal one.
ZEBString MakeDataStringEMailAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "EMail", fields, form);
}

ZEBString MakeDataStringVacationAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "Vacation", fields, form);
}

// Phones have a kind of this name too. They cannot be mixed up, as each ContactPart searches
// within its own type.
ZEBString MakeDataStringSchoolAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "School", fields, form);
}

ZEBString MakeDataStringTempAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "Temp", fields, form);
}

// "Other" is looked up as a kind like the rest. It does not gather the addresses whose kinds have
// no function here.
ZEBString MakeDataStringOtherAddress(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return address.line(rec, "Other", fields, form);
}
