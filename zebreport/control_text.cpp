/*
 * Works out what a report control says: its own text, followed by a value from the page facts,
 * from the record as a whole or from one of its fields. Special controls are decided by their id
 * first, and the field number counts for the rest.
 */
#include "zebreport/control_text.h"

#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/text/address_text.h"

namespace {

// The first that is not empty wins: individual name, business name, then the record's title.
ZEBString Name(const ZEBRec& rec) {
    ZEBString name = MakeIndividualName(rec);
    if (name.isEmpty()) name = MakeBusinessName(rec);
    return name.isEmpty() ? rec.titleString() : name;
}

bool IsAddress(const ZEBRec& rec) {
    return rec.findSpecialFieldNum(cityFieldId) != 0;
}

/// The record itself when it has an address's fields, else its default address, or null.
const ZEBRec* FindAddress(const ZEBRec& rec) {
    if (IsAddress(rec)) return &rec;
    // Field numbers start at 1, so the last one is included. The first array whose default item is
    // an address decides.
    for (FieldNum field = 1; field <= rec.numFields(); ++field) {
        const auto* array = rec.findField<ZEBRecArray>(field);
        const ZEBRec* item = array ? array->defaultItem() : nullptr;
        if (item && IsAddress(*item)) return item;
    }
    return nullptr;
}

ZEBString AddressText(const ZEBRec& rec) {
    const ZEBRec* address = FindAddress(rec);
    const auto* subRec = dynamic_cast<const ZEBSubRec*>(address);
    // An address held as a sub-record takes its name from the record that owns it.
    const ZEBRec& owner = subRec && subRec->ownerRec() ? *subRec->ownerRec() : rec;
    const int chosenLines = address ? address->getSpecialFieldAsInt(addressOptionsFieldId).value() : 0;

    // Mail needs a name on it, even when the address has chosen none.
    AddressParts parts = address ? AddressParts::of(*address) : AddressParts();
    parts.addOwner(owner, chosenLines != 0 ? chosenLines : defaultAddressLines);
    return FormatAddress(parts);
}

ZEBString Value(const AControlDefSubItem& def, const ZEBRec& rec, const PageFacts& facts) {
    switch (def.specialControlId) {
        case curDateControlId: return facts.date.text();
        case curTimeControlId: return facts.time.text();
        case curPageNumberControlId: return ZEBString::number(facts.pageNumber);
        case dataStringControlId: return rec.dataString();
        case nameControlId: return Name(rec);
        case recNumControlId: return ZEBString::number(rec.recNum);
        case addressTextControlId: return AddressText(rec);
        default: break;
    }
    const FieldNum field = def.fieldNum;
    // Negative numbers are passed to the record, and 0 means no field. With 12 fields, 13 gives an
    // empty text.
    return field < 0 || (field > 0 && field <= rec.numFields()) ? rec.getField(field) : ZEBString();
}

}  // namespace

ZEBString ControlText(const AControlDefSubItem& def, const ZEBRec& rec, const PageFacts& facts) {
    ZEBString text = def.text;
    AppendPart(text, " ", Value(def, rec, facts));
    return text;
}
