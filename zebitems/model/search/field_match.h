#pragma once

#include <vector>

#include "zebprog/core/field_info.h"

/// How a condition compares. The numbers are stored in searches and search controls.
enum class SearchOp : std::int32_t {
    Equal = 1,
    Greater = 2,
    Less = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
    StartsWith = 6,
    Contains = 7,
};

/// A value for a numbered field: a start key, a stop key, or the value of a condition.
class ZEBIndirectFieldInfo : public ZEBFieldInfo {
public:
    ZEBIndirectFieldInfo(FieldNum fieldNum, ZEBFieldInfo value);
    ZEBIndirectFieldInfo(FieldNum fieldNum, FieldType type, const ZEBString& text);

    /// False, leaving the blank value, when `text` is no value of the field's type.
    bool setDataFromString(const ZEBString& text);

    FieldNum fieldNum = 0;
};

/// One condition of a search. Field 0 of item type 0 looks for a text anywhere in the record.
class ZEBFieldMatch : public ZEBIndirectFieldInfo {
public:
    ZEBFieldMatch(RecType itemType, FieldNum fieldNum, SearchOp op, const ZEBString& value,
                  bool appliesWhenEmpty = false);
    ZEBFieldMatch(RecType itemType, FieldNum fieldNum, SearchOp op, ZEBFieldInfo value,
                  bool appliesWhenEmpty = false);

    /// The type whose records or sub-records it applies to; 0 for the searched record's own.
    RecType itemType = 0;
    SearchOp op = SearchOp::Equal;
    /// An empty or zero value is compared too, where it would otherwise pass everything.
    bool appliesWhenEmpty = false;
    /// False when the type or field does not exist or the value did not parse. No record meets it then.
    bool isUsable = true;
};

using ZEBFieldMatchList = std::vector<ZEBFieldMatch>;
