#pragma once

#include <cstdint>
#include <vector>

/// The codes are stored in definitions and in every packed record.
enum FieldType : std::int32_t {
    FIELD_TYPE_HEADER = 0,  ///< No field; to a control, the whole record.
    FIELD_TYPE_INT = 1,
    FIELD_TYPE_STRING = 2,
    FIELD_TYPE_DATE = 3,
    FIELD_TYPE_MONEY = 4,
    FIELD_TYPE_ARRAY = 5,
    FIELD_TYPE_PACK_OBJECT = 6,
    FIELD_TYPE_TIME = 7,
    FIELD_TYPE_NUMBER = 8,
    FIELD_TYPE_CUSTOM = 9,
    FIELD_TYPE_DURATION = 10,
    FIELD_TYPE_RECNUM = 11,
    FIELD_TYPE_SUBRECNUM = 12,
    FIELD_TYPE_UINT16 = 0x7ffffffe,
    FIELD_TYPE_UINT8 = 0x7fffffff,
};

/// The types whose value is a ZEBInt.
constexpr bool IsIntType(FieldType type) {
    return type == FIELD_TYPE_INT || type == FIELD_TYPE_RECNUM || type == FIELD_TYPE_SUBRECNUM;
}

/// Fields count from 1. Negative numbers are pseudo-fields: texts worked out from the record.
using FieldNum = std::int32_t;

// These numbers reach a record's own bookkeeping.
inline constexpr FieldNum FIELD_NUM_RECNUM = 0x7ffffffd;
inline constexpr FieldNum FIELD_NUM_RAM_FLAGS = 0x7ffffffe;
inline constexpr FieldNum FIELD_NUM_STATUS = 0x7fffffff;

/// A list of field numbers.
using ZEBIntArray = std::vector<FieldNum>;

/// The special field id of the field that holds a record's main text.
inline constexpr int iconTextFieldId = 1;
