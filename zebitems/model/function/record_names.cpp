// The names of types, records and fields.
#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/definition_item.h"

namespace {

// Only the display form uses this; in the identifier form a missing name becomes its number.
constexpr auto errorName = "<Error>";

/// The types whose records have a name, which each keeps in the same field.
struct NamedType {
    RecType type;
    const char* identifierSuffix;
    const char* displaySuffix;
};
// getRecName scans these rows for the record's type. A display suffix brings its own leading
// blank, while an identifier suffix is joined straight on.
constexpr NamedType namedTypes[] = {
    {itemDefType, "Type", " Definition"},
    {itemViewType, "View", " View"},
    {reportType, "Report", " Report"},
    {indexType, "IndexNum", " Index"},
};

// The suffix is added before the first character is lowered, so "Phone Call" with "Type" becomes
// "phoneCallType", and an empty name still gives "type".
ZEBString Identifier(const ZEBString& name, const char* suffix) {
    const ZEBString text = WithoutBlanks(name) + suffix;
    const ZEBString first = LeftChars(text, 1);
    return first.toLower() + text.mid(first.size());
}

ZEBString MissingName(RecNum number, NameForm form) {
    return form == NameForm::display ? errorName : ZEBString::number(number);
}

}  // namespace

ZEBString ZEBFunctionOptions::getTypeName(RecType type, NameForm form, bool allowAnyType) {
    if (type == anyType && !allowAnyType) return "0";
    const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
    if (!def) return MissingName(type, form);
    return form == NameForm::display ? def->name() : Identifier(def->name(), "Type");
}

ZEBString ZEBFunctionOptions::getRecName(const ZEBRec* rec, NameForm form) {
    if (!rec) return MissingName(0, form);
    for (const auto& [type, identifierSuffix, displaySuffix] : namedTypes) {
        if (rec->recType() != type) continue;
        // All four types are read through this one field number, so a type can join namedTypes
        // only if it keeps its name there.
        const auto name = rec->field<ZEBString>(AItemDefItem::nameField);
        return form == NameForm::display ? name + displaySuffix : Identifier(name, identifierSuffix);
    }
    return ZEBString::number(rec->recNum);
}

ZEBString ZEBFunctionOptions::getRecName(RecNum number, NameForm form) {
    // Zero gives "0" in either form, while any other number that cannot be fetched displays as
    // errorName.
    if (number == 0) return "0";
    const auto rec = FetchItem(number);
    return rec ? getRecName(rec.get(), form) : MissingName(number, form);
}

ZEBString ZEBFunctionOptions::fieldNameGivenRecType(RecType type, FieldNum field) {
    const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
    // An unknown type and a field without a name both give an empty text rather than errorName.
    return def ? def->getFieldName(field).value_or(ZEBString()) : ZEBString();
}
