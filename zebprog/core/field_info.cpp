#include "zebprog/core/field_info.h"

#include <algorithm>

#include "zebprog/core/overloaded.h"

namespace {

using Value = ZEBFieldInfo::Value;

Value BlankValue(FieldType type) {
    switch (type) {
        case FIELD_TYPE_INT:
        case FIELD_TYPE_RECNUM:
        case FIELD_TYPE_SUBRECNUM:
        case FIELD_TYPE_UINT16:
        case FIELD_TYPE_UINT8: return ZEBInt();
        case FIELD_TYPE_STRING: return ZEBString();
        case FIELD_TYPE_DATE: return ZEBDate();
        case FIELD_TYPE_TIME: return ZEBTime();
        case FIELD_TYPE_MONEY: return ZEBMoney();
        case FIELD_TYPE_NUMBER: return ZEBNumber();
        case FIELD_TYPE_DURATION: return ZEBDuration();
        default: return {};
    }
}

void PackKeyText(ZEBPackBuffer& buffer, const ZEBString& text, qsizetype limit) {
    if (limit <= 0) return;
    const QByteArray bytes = text.toUtf8();
    // A zero byte inside the text would read as its end, and what follows as the next part of the key.
    qsizetype size = std::min<qsizetype>(qstrlen(bytes.constData()), limit - 1);
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (size > 0 && size < bytes.size() && continuesCharacter(bytes[size])) --size;
    buffer.write(bytes.constData(), size);
    buffer.put('\0');
}

}  // namespace

ZEBFieldInfo::ZEBFieldInfo(FieldType type) : type_(type), value_(BlankValue(type)) {}

ZEBFieldInfo::ZEBFieldInfo(FieldRef field) : type_(field.type()) {
    field.visit(Overloaded{
        [](std::monostate) {},
        [](ZEBRec*) {},
        [](ZEBRecArray*) {},
        [](ZEBPackObject*) {},
        [this](auto* value) { value_ = *value; },
    });
}

ZEBFieldInfo::ZEBFieldInfo(FieldType type, Value value) : type_(type), value_(std::move(value)) {}

std::optional<ZEBFieldInfo> ZEBFieldInfo::parse(FieldType type, const ZEBString& text) {
    using Parsed = std::optional<Value>;
    Parsed value = std::visit(Overloaded{
                                  [](std::monostate) -> Parsed { return std::nullopt; },
                                  [&](const ZEBString&) -> Parsed { return Value(text); },
                                  [&]<class T>(const T&) -> Parsed {
                                      const auto parsed = T::parse(text);
                                      return parsed ? Parsed(Value(*parsed)) : std::nullopt;
                                  },
                              },
                              BlankValue(type));
    if (!value) return std::nullopt;
    return ZEBFieldInfo(type, std::move(*value));
}

ZEBString ZEBFieldInfo::expectedForm(FieldType type) {
    switch (type) {
        case FIELD_TYPE_STRING: return "a text";
        case FIELD_TYPE_DATE: return "a date such as " + ZEBDate(31, 12, 2030).text();
        case FIELD_TYPE_TIME: return "a time such as " + ZEBTime(14, 30).text();
        case FIELD_TYPE_MONEY: return "an amount such as 1,234.50";
        case FIELD_TYPE_NUMBER: return "a number such as 12.5";
        case FIELD_TYPE_DURATION: return "a length of time such as 1:30";
        default: return "a whole number such as 1";
    }
}

ZEBString ZEBFieldInfo::text() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return ZEBString(); },
                          [](const ZEBString& text) { return text; },
                          [](const auto& value) { return value.text(); },
                      },
                      value_);
}

bool ZEBFieldInfo::isDataSet() const {
    return std::visit(Overloaded{
                          [](ZEBDate date) { return date.isValid(); },
                          [](ZEBTime time) { return time.isValid(); },
                          []<class T>(const T& value) { return !(value == T()); },
                      },
                      value_);
}

bool ZEBFieldInfo::isDataSame(const ZEBFieldInfo& other) const {
    if (as<ZEBMoney>() && other.as<ZEBMoney>())
        return CompareMoney(as<ZEBMoney>()->value, other.as<ZEBMoney>()->value);
    return value_ == other.value_;
}

bool ZEBFieldInfo::assignTo(FieldRef field) const {
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [&]<class T>(const T& value) {
                              T* target = field.as<T>();
                              if (target) *target = value;
                              return target != nullptr;
                          },
                      },
                      value_);
}

void ZEBFieldInfo::packField(ZEBPackBuffer& buffer, qsizetype limit) const {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](ZEBInt number) { buffer.put(number.value()); },
                   [&](const ZEBString& text) { PackKeyText(buffer, text, limit); },
                   [&](ZEBDate date) { buffer.put(date.code()); },
                   [&](ZEBTime time) { buffer.put(time.code()); },
                   [&](ZEBMoney amount) { buffer.put(amount.value); },
                   [&](ZEBNumber number) { buffer.put(number.value); },
                   [&](const ZEBDuration& duration) { duration.pack(buffer); },
               },
               value_);
}
