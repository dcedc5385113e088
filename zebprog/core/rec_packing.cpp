// A record's stored form: its status, then each value with its field's number and type.
#include <cstring>
#include <limits>

#include "zebprog/core/overloaded.h"
#include "zebprog/core/packed_form.h"
#include "zebprog/core/rec.h"
#include "zebprog/core/rec_def.h"
#include "zebprog/core/rec_storage.h"

namespace {

/// Stands where the next field's number would.
constexpr std::uint32_t endOfValues = 0;

/// Types of one kind hold the same values, so a field may change between them freely.
FieldType KindOf(FieldType type) {
    // Integers are packed and unpacked only as ZEBInt, whatever their declared width, so bytes
    // stored for one integer type can be read into another.
    if (IsIntType(type)) return FIELD_TYPE_INT;
    return type == FIELD_TYPE_CUSTOM ? FIELD_TYPE_PACK_OBJECT : type;
}

void PackTagged(ZEBPackBuffer& buffer, FieldNum number, FieldType type, QByteArrayView bytes) {
    // unpack() reads number, type and sized bytes in this same order. The size lets it take a
    // value whole even when it can not interpret it.
    PackCount(buffer, static_cast<std::uint32_t>(number));
    buffer.put(static_cast<std::uint8_t>(type));
    PackSized(buffer, bytes);
}

/// Appends a value's bytes. A blank value has none.
struct ValuePacker {
    ZEBPackBuffer& buffer;

    ResultCode operator()(std::monostate) const { return RC_OK; }
    ResultCode operator()(ZEBRec*) const { return RC_OK; }
    ResultCode operator()(ZEBInt* value) const { return put(value->value()); }
    // Dates and times name their own blank code; the numbers below rely on the default blank of 0
    // in put().
    ResultCode operator()(ZEBDate* value) const { return put(value->code(), ZEBDate::blankCode); }
    ResultCode operator()(ZEBTime* value) const { return put(value->code(), ZEBTime::blankCode); }
    ResultCode operator()(ZEBMoney* value) const { return put(value->value); }
    ResultCode operator()(ZEBNumber* value) const { return put(value->value); }
    ResultCode operator()(ZEBDuration* value) const { return put(value->minutes()); }
    ResultCode operator()(ZEBPackObject* value) const { return value->pack(buffer); }
    ResultCode operator()(ZEBRecArray* value) const { return value->pack(buffer); }
    ResultCode operator()(ZEBString* value) const {
        const QByteArray bytes = value->toUtf8();
        buffer.write(bytes.constData(), bytes.size());
        return RC_OK;
    }

    template <class Number>
    ResultCode put(Number value, Number blank = 0) const {
        // A blank writes nothing, so pack() leaves the field out, and clearStoredFields() makes it
        // blank again on the way back. A stored 0 and a number never entered are therefore the
        // same.
        if (value != blank) buffer.put(value);
        return RC_OK;
    }
};

/// Reads a value from exactly its bytes, and answers whether they were one.
struct ValueUnpacker {
    QByteArrayView bytes;

    // Nothing is ever packed for these two, so bytes that claim to be such a value count as
    // damage.
    bool operator()(std::monostate) const { return false; }
    bool operator()(ZEBRec*) const { return false; }
    bool operator()(ZEBInt* value) const { return get<std::int32_t>(*value); }
    bool operator()(ZEBMoney* value) const { return getNumber(*value); }
    bool operator()(ZEBNumber* value) const { return getNumber(*value); }
    bool operator()(ZEBDate* value) const { return getCoded(*value); }
    bool operator()(ZEBTime* value) const { return getCoded(*value); }
    bool operator()(ZEBString* value) const {
        *value = ZEBString::fromUtf8(bytes);
        return true;
    }
    /// Durations, pack objects and arrays read themselves.
    bool operator()(auto* value) const {
        ZEBPackBuffer buffer(bytes);
        // A value that reads well but leaves bytes over is refused too, because its size was
        // stored with it and has to match.
        return value->unpack(buffer) == RC_OK && buffer.remaining() == 0;
    }

    template <class Number>
    bool get(auto& target) const {
        Number number;
        // The size must match before the copy, which would otherwise read past the end or drop
        // bytes. An integer takes exactly 4 bytes, so 3 or 5 fail. Copying also avoids any demand
        // on the alignment of the bytes.
        if (bytes.size() != sizeof number) return false;
        std::memcpy(&number, bytes.data(), sizeof number);
        target = number;
        return true;
    }
    /// A stored NaN reads as 0, as the value type would make it.
    template <class Value>
    bool getNumber(Value& target) const {
        double number = 0;
        if (!get<double>(number)) return false;
        target = Value(number);
        return true;
    }
    template <class Coded>
    bool getCoded(Coded& target) const {
        std::uint16_t code = 0;
        if (!get<std::uint16_t>(code)) return false;
        target = Coded::fromCode(code);
        return true;
    }
};

}  // namespace

ResultCode ZEBRec::pack(ZEBPackBuffer& buffer) const {
    buffer.put(status);
    ZEBPackBuffer value;
    for (FieldNum number = 1; number <= numFields(); ++number) {
        if (!recDef_->fieldDef(number)->stored) continue;
        const FieldRef field = const_cast<ZEBRec*>(this)->fieldRef(number);
        // An array that has given out a number is packed even when it is empty now, because its
        // next number must survive.
        if (const auto* array = field.as<ZEBRecArray>(); array && array->isUnused()) continue;
        // One buffer serves all the fields and may still hold the end of a longer value. After a
        // text of 20 bytes, an integer fills only the first 4, which is why the bytes are cut at
        // curOffset() below.
        value.rewind();
        if (const ResultCode result = field.visit(ValuePacker{value}); result != RC_OK) return result;
        if (value.curOffset() > 0)
            PackTagged(buffer, number, field.type(), value.data().first(value.curOffset()));
    }
    // Values that unpackValue() could not place go back under their old number and type, so saving
    // does not lose them.
    for (const auto& hidden : hiddenValues_) PackTagged(buffer, hidden.number, hidden.type, hidden.bytes);
    PackCount(buffer, endOfValues);
    return RC_OK;
}

ResultCode ZEBRec::unpack(ZEBPackBuffer& buffer) {
    // Blank values are not in the stored form, so without this a field would keep what the record
    // held before.
    clearStoredFields();
    PackedReader reader(buffer);
    status = reader.byte();
    for (std::uint32_t number = reader.count(); number != endOfValues; number = reader.count()) {
        const auto type = static_cast<FieldType>(reader.byte());
        const QByteArrayView bytes = reader.sized();
        // The number is tested before the cast to FieldNum, where one too large could turn into
        // the number of another field.
        if (!reader.ok() || number > std::numeric_limits<FieldNum>::max()) return RC_DAMAGED;
        if (unpackValue(static_cast<FieldNum>(number), type, bytes) != RC_OK) return RC_DAMAGED;
    }
    // The count that ended the loop has not been checked yet, and an end mark counts only if it
    // was really read.
    if (!reader.ok()) return RC_DAMAGED;
    reader.finish(buffer);
    // The setters above may have marked nothing or something; after reading, the record equals its
    // stored form and has nothing to save.
    setChanged(false);
    return RC_OK;
}

void ZEBRec::clearStoredFields() {
    constexpr Overloaded clear{
        [](std::monostate) {},
        [](ZEBRec*) {},
        [](ZEBString* text) { text->clear(); },
        [](ZEBRecArray* array) { array->reset(); },
        [](ZEBPackObject* object) { object->clear(); },
        [](auto* value) { *value = {}; },
    };
    hiddenValues_.clear();
    for (FieldNum number = 1, count = numFields(); number <= count; ++number) {
        // Fields that are not stored keep their values, as the packed bytes hold nothing to
        // replace them.
        if (recDef_->fieldDef(number)->stored) fieldRef(number).visit(clear);
    }
}

ResultCode ZEBRec::unpackValue(FieldNum number, FieldType type, QByteArrayView bytes) {
    // A type outside the range is damage and is not kept as a hidden value.
    if (type < FIELD_TYPE_INT || type > FIELD_TYPE_SUBRECNUM) return RC_DAMAGED;
    const FieldRef field = fieldRef(number);
    const auto* array = field.as<ZEBRecArray>();
    // The reference is tested first because an unknown number has no fieldDef() to read. A text
    // stored for a field that is a date now fails the KindOf() test and is kept as a hidden value.
    if (field && recDef_->fieldDef(number)->stored && KindOf(field.type()) == KindOf(type) &&
        (!array || array->suits(bytes))) {
        // Once number, kind and element type fit, bytes that do not read as a value mean damage;
        // they are not hidden.
        return field.visit(ValueUnpacker{bytes}) ? RC_OK : RC_DAMAGED;
    }
    hiddenValues_.push_back({number, type, bytes.toByteArray()});
    return RC_OK;
}
