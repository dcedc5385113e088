/*
 * Decides whether the value of a search condition can be read as its field's type, and words what
 * the field takes when it cannot. ConditionValueFault() turns the value into its stored form,
 * parses that, and asks ConditionValueForm() for the wording only after a failure. The same
 * FieldText goes through both, so the advice matches the way the value was read.
 * StoredSearchFault() applies this to a whole stored search and stops at the first fault.
 */
#include "zebitems/model/search/condition_value.h"

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/model/text/field_choices.h"
#include "zebitems/model/text/field_text.h"

namespace {

constexpr QLatin1String wholeNumber("a whole number such as 1");
constexpr QLatin1String recordNumber("a record number such as 12");

/// Null when the type or its field does not exist.
std::optional<FieldType> TypeOfField(RecType type, FieldNum field) {
    // The order counts: field 0 is text even when the type has no definition, while the record
    // number is accepted only for a type that exists.
    if (field == 0) return FIELD_TYPE_STRING;
    const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
    if (!def) return std::nullopt;
    if (field == FIELD_NUM_RECNUM) return FIELD_TYPE_RECNUM;
    const FieldDef* fieldDef = def->fieldDef(field);
    return fieldDef ? std::optional(fieldDef->type) : std::nullopt;
}

/// A number field shows through its control in the type's view, and a condition may name what it shows.
ZEBString NumberForm(const FieldChoices* choices, FieldType type, FieldText form) {
    // Also the answer for a combo box with no entries and for any control without a case of its
    // own.
    const ZEBString plain = type == FIELD_TYPE_INT ? ZEBString(wholeNumber) : ZEBString(recordNumber);
    if (!choices) return plain;
    switch (choices->controlType) {
        case CONTROL_TYPE_CHECKBOX: {
            // A box with a bit mask stands for the mask when it is ticked.
            const RecType ticked = choices->linkedType ? choices->linkedType : 1;
            // With a `linkedType` of 4 the text reads "a whole number such as 1; a ticked box is
            // 4"; with 0 the box is 1.
            return wholeNumber + "; a ticked box is " + ZEBString::number(ticked);
        }
        case CONTROL_TYPE_COMBOBOX: {
            if (choices->values.empty()) return plain;
            const NamedValue& first = choices->values.front();
            // For a first entry "Home" with value 2, the stored form gives: the number of one of
            // its entries, such as 2 for "Home". The display form gives: one of its entries, such
            // as "Home", or its number.
            if (form == FieldText::stored) {
                return "the number of one of its entries, such as " + ZEBString::number(first.value) +
                       " for \"" + first.text + '"';
            }
            return "one of its entries, such as \"" + first.text + "\", or its number";
        }
        case CONTROL_TYPE_DEFINEABLE_COMBOBOX:
            if (form == FieldText::stored) return recordNumber;
            return "the name of a record that it offers, or " + recordNumber;
        default: return plain;
    }
}

}  // namespace

ZEBString ConditionValueForm(RecType type, FieldNum field, FieldText form) {
    // A missing type or field is treated as text, so there is always some wording to return.
    const FieldType fieldType = TypeOfField(type, field).value_or(FIELD_TYPE_STRING);
    if (field == FIELD_NUM_RECNUM) return recordNumber;
    if (!IsIntType(fieldType)) return ZEBFieldInfo::expectedForm(fieldType);
    const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
    return NumberForm(def ? FindFieldChoices(*def, field) : nullptr, fieldType, form);
}

std::optional<ZEBString> ConditionValueFault(RecType type, FieldNum field, const ZEBString& value,
                                             FieldText form) {
    const std::optional<FieldType> fieldType = TypeOfField(type, field);
    // A field type whose empty value is std::monostate holds no data to parse, so it is passed
    // over like a missing field.
    if (!fieldType || std::holds_alternative<std::monostate>(ZEBFieldInfo(*fieldType).value())) return {};
    // The conversion has to come before parse(), which would reject the name of an entry in a
    // number field.
    const ZEBString stored = GetInternalValueFromDisplayString(type, field, value, form);
    if (ZEBFieldInfo::parse(*fieldType, stored)) return {};
    return ConditionValueForm(type, field, form);
}

FieldText StoredConditionForm(SearchOp op) {
    return op == SearchOp::Equal ? FieldText::display : FieldText::stored;
}

std::optional<ZEBString> StoredSearchFault(const ZEBSearchItem& item) {
    // All the "and" conditions are looked at before the "or" conditions, so with a fault in both
    // lists the message is about the "and" one.
    for (const auto* conditions : {&item.andConditions, &item.orConditions}) {
        for (const ZEBSearchConditionSubItem& condition : *conditions) {
            const RecType type = condition.itemType.asRecNum();
            // The operator is stored as a number. It settles whether a name is acceptable: the
            // same text can pass under Equal and be a fault under another operator.
            const FieldText form = StoredConditionForm(static_cast<SearchOp>(condition.command.value()));
            const auto expected = ConditionValueFault(type, condition.fieldNum, condition.value, form);
            if (!expected) continue;
            return "The value \"" + condition.value + "\" for \"" +
                   ZEBFunctionOptions::fieldNameGivenRecType(type, condition.fieldNum) +
                   "\" is not valid, so no record meets that condition of this search.  Change it to " +
                   *expected + '.';
        }
    }
    return std::nullopt;
}
