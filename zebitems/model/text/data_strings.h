#pragma once

#include <optional>
#include <type_traits>

#include "zebitems/model/function/function_ids.h"
#include "zebprog/core/rec_def.h"

// A data string is a record's one-line text. Each definition names one of these functions by its id.

/// The function of a data-string id. Any other id fails a check and gives the default function.
DataStringFunction GetDataStringFunction(ZEBInt id);

ZEBString MakeDataStringForFunctionId(ZEBInt id, const ZEBRec& rec, const ZEBIntArray* fields = nullptr,
                                      DataForm form = DataForm::full);

/// The field with a special id in the record's first address or phone of that kind, or in its default one.
/// Empty when there is none.
ZEBString FindAddressField(const ZEBRec& rec, const std::optional<ZEBString>& kind, int specialFieldId);
ZEBString FindPhoneField(const ZEBRec& rec, const std::optional<ZEBString>& kind, int specialFieldId);

/// Declares a function `ZEBString (const ZEBRec& rec, const ZEBIntArray* fields, DataForm form)`.
using DataStringMaker = std::remove_pointer_t<DataStringFunction>;

// The caller's fields, or else the first few. "FirstFiveFields" is the default of every definition.
DataStringMaker MakeDataStringFromFirstField;
DataStringMaker MakeDataStringFromFirstTwoFields;
DataStringMaker MakeDataStringFromFirstThreeFields;
DataStringMaker MakeDataStringFromFirstFourFields;
DataStringMaker MakeDataStringFromFirstFiveFields;
DataStringMaker MakeDataStringFromFirstSixFields;

// One field, whatever the caller asks for.
DataStringMaker MakeDataStringFromSecondField;
DataStringMaker MakeDataStringFromThirdField;
DataStringMaker MakeDataStringFromFourthField;
DataStringMaker MakeDataStringFromFifthField;
DataStringMaker MakeDataStringFromSixthField;

// The fields that the name lists.
DataStringMaker MakeDataStringUsingFields12347;
DataStringMaker MakeDataStringUsingFields12356;
DataStringMaker MakeDataStringUsingFields123567;
DataStringMaker MakeDataStringUsingFields12368;
DataStringMaker MakeDataStringUsingFields13;
DataStringMaker MakeDataStringUsingFields1342;
DataStringMaker MakeDataStringUsingFields51234;

// Records of a particular kind, read through their special fields.
DataStringMaker MakeDataStringForIndividual;
DataStringMaker MakeDataStringBusinessName;
DataStringMaker MakeDataStringForAction;
DataStringMaker MakeDataStringForPhone;
DataStringMaker MakeDataStringForAddress;
DataStringMaker MakeDataStringCodeList;

// The line of one of the record's phones or addresses.
DataStringMaker MakeDataStringDefaultPhone;
DataStringMaker MakeDataStringWorkPhone;
DataStringMaker MakeDataStringHomePhone;
DataStringMaker MakeDataStringFaxWorkPhone;
DataStringMaker MakeDataStringFaxHomePhone;
DataStringMaker MakeDataStringCellularPhone;
DataStringMaker MakeDataStringPagerPhone;
DataStringMaker MakeDataStringVacationPhone;
DataStringMaker MakeDataStringModemPhone;
DataStringMaker MakeDataStringSchoolPhone;
DataStringMaker MakeDataStringTempPhone;
DataStringMaker MakeDataStringOtherPhone;
DataStringMaker MakeDataStringDefaultAddress;
DataStringMaker MakeDataStringWorkAddress;
DataStringMaker MakeDataStringHomeAddress;
DataStringMaker MakeDataStringEMailAddress;
DataStringMaker MakeDataStringVacationAddress;
DataStringMaker MakeDataStringSchoolAddress;
DataStringMaker MakeDataStringTempAddress;
DataStringMaker MakeDataStringOtherAddress;
