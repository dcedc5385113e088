// The table of data-string functions, and those that read fields by their numbers.
#include "zebitems/model/text/data_strings.h"

#include "zebitems/model/calendar/event_text.h"
#include "zebitems/model/text/field_text.h"
#include "zebprog/core/check.h"

namespace {

// Pairs the number that stands for a function with the function itself, so that a definition can
// name its function by a plain integer.
struct DataStringRow {
    FunctionId id;
    DataStringFunction function;
};

// The rows may stand in any order, since GetDataStringFunction compares ids one by one. If an id
// stood twice, the first row would win. A function that is to be chosen by id needs a row here, or
// its id ends in the assertion and the fallback. One that a definition sets directly, as the
// search condition's does with MakeDataStringForSearchCondition, needs none.
constexpr DataStringRow dataStringFunctions[] = {
    {makeDataStringForIndividualFunction, MakeDataStringForIndividual},
    {makeDataStringForAddressFunction, MakeDataStringForAddress},
    {makeDataStringFromFirstFieldFunction, MakeDataStringFromFirstField},
    {makeDataStringFromSecondFieldFunction, MakeDataStringFromSecondField},
    {makeDataStringFromThirdFieldFunction, MakeDataStringFromThirdField},
    {makeDataStringFromFourthFieldFunction, MakeDataStringFromFourthField},
    {makeDataStringFromFifthFieldFunction, MakeDataStringFromFifthField},
    {makeDataStringFromSixthFieldFunction, MakeDataStringFromSixthField},
    {makeDataStringFromFirstTwoFieldsFunction, MakeDataStringFromFirstTwoFields},
    {makeDataStringFromFirstThreeFieldsFunction, MakeDataStringFromFirstThreeFields},
    {makeDataStringFromFirstFourFieldsFunction, MakeDataStringFromFirstFourFields},
    {makeDataStringFromFirstFiveFieldsFunction, MakeDataStringFromFirstFiveFields},
    {makeDataStringFromFirstSixFieldsFunction, MakeDataStringFromFirstSixFields},
    {makeDataStringForPhoneFunction, MakeDataStringForPhone},
    {makeDataStringForActionFunction, MakeDataStringForAction},
    {makeDataStringUsingFields12347Function, MakeDataStringUsingFields12347},
    {makeDataStringUsingFields12356Function, MakeDataStringUsingFields12356},
    {makeDataStringUsingFields123567Function, MakeDataStringUsingFields123567},
    {makeDataStringUsingFields12368Function, MakeDataStringUsingFields12368},
    {makeDataStringUsingFields13Function, MakeDataStringUsingFields13},
    {makeDataStringUsingFields1342Function, MakeDataStringUsingFields1342},
    {makeDataStringUsingFields51234Function, MakeDataStringUsingFields51234},
    {makeDataStringBusinessNameFunction, MakeDataStringBusinessName},
    {makeDataStringDefaultPhoneFunction, MakeDataStringDefaultPhone},
    {makeDataStringForEventDetailsFunction, MakeDataStringForEventDetails},
    {makeDataStringWorkPhoneFunction, MakeDataStringWorkPhone},
    {makeDataStringHomePhoneFunction, MakeDataStringHomePhone},
    {makeDataStringFaxWorkPhoneFunction, MakeDataStringFaxWorkPhone},
    {makeDataStringFaxHomePhoneFunction, MakeDataStringFaxHomePhone},
    {makeDataStringCellularPhoneFunction, MakeDataStringCellularPhone},
    {makeDataStringPagerPhoneFunction, MakeDataStringPagerPhone},
    {makeDataStringVacationPhoneFunction, MakeDataStringVacationPhone},
    {makeDataStringModemPhoneFunction, MakeDataStringModemPhone},
    {makeDataStringSchoolPhoneFunction, MakeDataStringSchoolPhone},
    {makeDataStringTempPhoneFunction, MakeDataStringTempPhone},
    {makeDataStringOtherPhoneFunction, MakeDataStringOtherPhone},
    {makeDataStringDefaultAddressFunction, MakeDataStringDefaultAddress},
    {makeDataStringWorkAddressFunction, MakeDataStringWorkAddress},
    {makeDataStringHomeAddressFunction, MakeDataStringHomeAddress},
    {makeDataStringEMailAddressFunction, MakeDataStringEMailAddress},
    {makeDataStringVacationAddressFunction, MakeDataStringVacationAddress},
    {makeDataStringSchoolAddressFunction, MakeDataStringSchoolAddress},
    {makeDataStringTempAddressFunction, MakeDataStringTempAddress},
    {makeDataStringOtherAddressFunction, MakeDataStringOtherAddress},
    {makeDataStringCodeListFunction, MakeDataStringCodeList},
    {makeDataStringUsingEventDetailsOnlyFunction, MakeDataStringUsingEventDetailsOnly},
};

// The callers' braced lists become temporary arrays that live until this call returns, so the
// pointer passed on must not be kept. The count is 0, where the functions for the first fields
// pass 1 to 6, because here the list itself says which fields to use.
ZEBString UsingFields(const ZEBRec& rec, const ZEBIntArray& fields, DataForm form) {
    return MakeDataStringForItem(rec, &fields, form, 0);
}

}  // namespace

// The result can be called without a test, as an unknown id also yields a function.
DataStringFunction GetDataStringFunction(ZEBInt id) {
    for (const auto& row : dataStringFunctions) {
        if (id == row.id) return row.function;
    }
    // The assertion reports the bad id but may return, so a usable result still has to follow.
    pmassertFunction(__LINE__, __FILE__, "FALSE", "Illegal DataStringFunctionId in LoadItemDef. Continue?",
                     true);
    // The first five fields give a record of whatever type some readable text, without relying on
    // special fields that it may lack.
    return MakeDataStringFromFirstFiveFields;
}

// Looks the id up on each call, so an unknown id raises the assertion for each record. To write
// many records, get the function once from GetDataStringFunction and call that.
ZEBString MakeDataStringForFunctionId(ZEBInt id, const ZEBRec& rec, const ZEBIntArray* fields,
                                      DataForm form) {
    return GetDataStringFunction(id)(rec, fields, form);
}

// Unlike its neighbours for the second to sixth field, this one goes through MakeDataStringForItem
// and so passes on the caller's `fields` and `form`.
ZEBString MakeDataStringFromFirstField(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return MakeDataStringForItem(rec, fields, form, 1);
}

// The last argument is a count of fields, not a field number: 2 here means two fields, while the 2
// in MakeDataStringFromSecondField means field number 2.
ZEBString MakeDataStringFromFirstTwoFields(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return MakeDataStringForItem(rec, fields, form, 2);
}

ZEBString MakeDataStringFromFirstThreeFields(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return MakeDataStringForItem(rec, fields, form, 3);
}

ZEBString MakeDataStringFromFirstFourFields(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return MakeDataStringForItem(rec, fields, form, 4);
}

// Also the fallback for unknown ids, so a change here alters the text of records whose definition
// names no listed function.
ZEBString MakeDataStringFromFirstFiveFields(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return MakeDataStringForItem(rec, fields, form, 5);
}

ZEBString MakeDataStringFromFirstSixFields(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form) {
    return MakeDataStringForItem(rec, fields, form, 6);
}

// Reads field number 2 directly. The list and the form are unnamed because they have no effect,
// but they must stay in the signature for the function to fit the table.
ZEBString MakeDataStringFromSecondField(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return rec.getField(2);
}

ZEBString MakeDataStringFromThirdField(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return rec.getField(3);
}

ZEBString MakeDataStringFromFourthField(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return rec.getField(4);
}

// Field number 5 alone, so an empty fifth field is not made up for by an earlier one.
ZEBString MakeDataStringFromFifthField(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return rec.getField(5);
}

ZEBString MakeDataStringFromSixthField(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return rec.getField(6);
}

// Each digit of the name is one field number, so 12347 means fields 1, 2, 3, 4 and 7, with 5 and 6
// left out. The caller's own list is ignored in favour of this one, but its form is kept.
ZEBString MakeDataStringUsingFields12347(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {1, 2, 3, 4, 7}, form);
}

ZEBString MakeDataStringUsingFields12356(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {1, 2, 3, 5, 6}, form);
}

// The same fields as MakeDataStringUsingFields12356 with field 7 added at the end.
ZEBString MakeDataStringUsingFields123567(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {1, 2, 3, 5, 6, 7}, form);
}

ZEBString MakeDataStringUsingFields12368(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {1, 2, 3, 6, 8}, form);
}

ZEBString MakeDataStringUsingFields13(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {1, 3}, form);
}

// The order of the list is deliberate and differs from that of the numbers: field 2 is named last,
// after 3 and 4. Sorting the list would make it the same as that of the first four fields.
ZEBString MakeDataStringUsingFields1342(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {1, 3, 4, 2}, form);
}

// Field 5 is put ahead of the first four, so these are the fields of
// MakeDataStringFromFirstFiveFields in another order.
ZEBString MakeDataStringUsingFields51234(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    return UsingFields(rec, {5, 1, 2, 3, 4}, form);
}
