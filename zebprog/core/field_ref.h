#pragma once

#include <utility>
#include <variant>

#include "zebprog/core/date.h"
#include "zebprog/core/duration.h"
#include "zebprog/core/field_type.h"
#include "zebprog/core/numbers.h"

class ZEBRec;
class ZEBRecArray;

/// Points at a value of a field type: a field inside a record, a variable, or (as FIELD_TYPE_HEADER) a
/// whole record. It owns nothing.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(ZEBInt& value, FieldType type = FIELD_TYPE_INT) : type_(type), value_(&value) {}
    FieldRef(ZEBString& value) : type_(FIELD_TYPE_STRING), value_(&value) {}
    FieldRef(ZEBDate& value) : type_(FIELD_TYPE_DATE), value_(&value) {}
    FieldRef(ZEBTime& value) : type_(FIELD_TYPE_TIME), value_(&value) {}
    FieldRef(ZEBMoney& value) : type_(FIELD_TYPE_MONEY), value_(&value) {}
    FieldRef(ZEBNumber& value) : type_(FIELD_TYPE_NUMBER), value_(&value) {}
    FieldRef(ZEBDuration& value) : type_(FIELD_TYPE_DURATION), value_(&value) {}
    FieldRef(ZEBRecArray& value) : type_(FIELD_TYPE_ARRAY), value_(&value) {}
    FieldRef(ZEBPackObject& value) : type_(FIELD_TYPE_CUSTOM), value_(&value) {}
    FieldRef(ZEBRec& rec) : value_(&rec) {}

    FieldType type() const { return type_; }
    explicit operator bool() const { return value_.index() != 0; }

    /// The value when it is a `Value`, else null.
    template <class Value>
    Value* as() const {
        const auto* value = std::get_if<Value*>(&value_);
        return value ? *value : nullptr;
    }

    /// Calls `visitor` with a pointer to the value, or with std::monostate.
    template <class Visitor>
    decltype(auto) visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), value_);
    }

private:
    friend class ZEBRec;

    FieldType type_ = FIELD_TYPE_HEADER;
    std::variant<std::monostate, ZEBInt*, ZEBString*, ZEBDate*, ZEBTime*, ZEBMoney*, ZEBNumber*, ZEBDuration*,
                 ZEBRecArray*, ZEBPackObject*, ZEBRec*>
        value_;
};
