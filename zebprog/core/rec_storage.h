#pragma once

// What a record holds privately. Only the record's own sources include this.

#include <memory>
#include <variant>

#include "zebprog/core/rec_array.h"

/// The value of a field that is bound to no member.
struct ZEBRec::OwnValue {
    explicit OwnValue(FieldType type, ZEBRec* owner);

    std::variant<std::monostate, ZEBInt, ZEBString, ZEBDate, ZEBTime, ZEBMoney, ZEBNumber, ZEBDuration,
                 std::unique_ptr<ZEBRecArray>>
        value;
};

/// A stored value for which the definition has no field of that number and kind. It is written back as it
/// came, so it shows again when the definition does.
struct ZEBRec::HiddenValue {
    FieldNum number;
    FieldType type;
    QByteArray bytes;
};
