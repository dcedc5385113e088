#pragma once

#include <optional>
#include <variant>

#include "zebprog/core/field_ref.h"

/// A plain value of a field type, held by copy. Arrays and pack objects have no such value.
class ZEBFieldInfo {
public:
    using Value =
        std::variant<std::monostate, ZEBInt, ZEBString, ZEBDate, ZEBTime, ZEBMoney, ZEBNumber, ZEBDuration>;

    ZEBFieldInfo() = default;
    /// The blank or zero value of `type`.
    explicit ZEBFieldInfo(FieldType type);
    /// A copy of what `field` points at.
    explicit ZEBFieldInfo(FieldRef field);
    ZEBFieldInfo(FieldType type, Value value);

    /// `text` as a value of `type`, or nullopt when it is none.
    static std::optional<ZEBFieldInfo> parse(FieldType type, const ZEBString& text);
    /// What parse() takes for `type`, for telling the user: "a date such as 12/31/2030".
    static ZEBString expectedForm(FieldType type);

    FieldType type() const { return type_; }
    const Value& value() const { return value_; }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    ZEBString text() const;

    /// Whether the value is other than zero, empty, or an invalid date or time.
    bool isDataSet() const;
    bool isDataSame(const ZEBFieldInfo& other) const;
    /// Copies the value into `field`; false when that holds another kind of value.
    bool assignTo(FieldRef field) const;

    /// Appends the value as index keys hold it: 4 bytes for integers and durations, 2 for dates and times,
    /// 8 for money and numbers. A text is cut to whole characters and ends with a zero byte, `limit` bytes
    /// in all at most.
    void packField(ZEBPackBuffer& buffer, qsizetype limit) const;

protected:
    FieldType type_ = FIELD_TYPE_HEADER;
    Value value_;
};
