/*
 * Writes field values into an index key, reads them back, and supplies the bounds and cut texts
 * that go with them. KeyWriter::add and KeyReader::next must go through the same fields in the
 * same order, since a key holds no marks of its own for types. Both work out the room of a text by
 * the same formula, and the widths in KeySizeOf, in the reader and in the packed values have to
 * agree.
 */
#include "zebitems/model/index/key_part.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "zebprog/core/overloaded.h"

namespace {

constexpr double lowestDouble = -std::numeric_limits<double>::infinity();
constexpr std::int32_t lowestInt = std::numeric_limits<std::int32_t>::min();

// One UTF-16 unit outside a surrogate pair takes at most 3 bytes of UTF-8, and a pair takes 4,
// hence 2 for each half.
constexpr qsizetype mostBytesPerUnit = 3;
constexpr qsizetype mostBytesPerCharacter = 4;

/// The most bytes that this unit takes in any case.
qsizetype MostBytes(QChar unit) {
    if (unit.isSurrogate()) return mostBytesPerCharacter / 2;
    // A "k" counts as 3 bytes, since the Kelvin sign that equals it but for case takes 3.
    return IsOneByteInEveryCase(unit) ? 1 : mostBytesPerUnit;
}

}  // namespace

template <class Number>
KeyPart KeyReader::nextNumber(double lowest) {
    Number number;
    // A number that the key's end cuts off is absent, and so is all that follows: with 3 bytes
    // left, a double gives the lowest value and empties the rest.
    if (rest_.size() < qsizetype{sizeof number}) {
        rest_ = {};
        return {.number = lowest};
    }
    std::memcpy(&number, rest_.data(), sizeof number);
    rest_ = rest_.sliced(sizeof number);
    // What is not a number needs a place in the order too.
    return {.isPresent = true, .number = std::isnan(number) ? lowest : number};
}

KeyPart KeyReader::next(FieldType type) {
    if (type == FIELD_TYPE_DATE || type == FIELD_TYPE_TIME) return nextNumber<std::uint16_t>(0);
    if (type == FIELD_TYPE_MONEY || type == FIELD_TYPE_NUMBER) return nextNumber<double>(lowestDouble);
    if (type != FIELD_TYPE_STRING) return nextNumber<std::int32_t>(lowestInt);

    if (rest_.isEmpty()) return {};
    // One byte is set aside for the zero. With 89 bytes or more left the room is 88, or 22
    // characters of 4 bytes; with 40 left it is 39.
    const qsizetype room = std::min(rest_.size(), keyTextLimit) - 1;
    const QByteArrayView text = rest_.first(static_cast<qsizetype>(qstrnlen(rest_.data(), room)));
    // The text is at most one byte shorter than what is left, so stepping over its zero cannot
    // pass the end.
    rest_ = rest_.sliced(text.size() + 1);
    return {.isPresent = true, .text = text, .textRoom = room};
}

qsizetype KeyWriter::textRoom() const {
    // For a full key this is -1, which makes the limit that add() gives to packField 0.
    return std::min(room_ - size_, keyTextLimit) - 1;
}

void KeyWriter::add(const ZEBFieldInfo& value) {
    ZEBPackBuffer packed;
    const auto* text = value.as<ZEBString>();
    const QStringView kept = text ? KeyTextOf(*text) : QStringView();
    // The text is cut to 22 characters before the byte limit applies, and copied only if something
    // was cut.
    if (text && kept.size() < text->size()) {
        ZEBFieldInfo(value.type(), kept.toString()).packField(packed, textRoom() + 1);
    } else {
        value.packField(packed, textRoom() + 1);
    }
    const qsizetype end = size_ + packed.dataSize();
    if (end <= room_) std::ranges::copy(packed.data(), entry_.key.begin() + size_);
    // A value that does not fit closes the key, so that no later, smaller one lands in its place.
    // With room for 10 bytes and 8 used, a double leaves size_ at 10, and a date after it finds no
    // room.
    size_ = std::min(end, room_);
}

KeyText::KeyText(QByteArrayView utf8) : size_(utf8.size()) {
    // One pass both widens the bytes and collects their bits. If any byte is above 0x7f the
    // widened copy is of no use, and view() shows the decoded text instead. The input may have at
    // most keyTextLimit bytes.
    unsigned char allBits = 0;
    for (qsizetype at = 0; at < size_; ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        ascii_[at] = byte;
        allBits |= byte;
    }
    if (allBits > lastAscii) decoded_ = ZEBString::fromUtf8(utf8);
}

int KeySizeOf(FieldType type) {
    switch (type) {
        case FIELD_TYPE_STRING: return keyTextLimit;
        case FIELD_TYPE_DATE:
        case FIELD_TYPE_TIME: return sizeof(std::uint16_t);
        case FIELD_TYPE_MONEY:
        case FIELD_TYPE_NUMBER: return sizeof(double);
        default: return sizeof(std::int32_t);
    }
}

QStringView FirstChars(QStringView text, qsizetype count) {
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count) {
        // A surrogate pair counts as one character and is never split; a lone half counts as one
        // too.
        const bool isPair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += isPair ? 2 : 1;
    }
    return text.first(end);
}

QStringView KeyTextOf(QStringView text) {
    return FirstChars(text, keyTextChars);
}

double KeyNumber(const ZEBFieldInfo& value) {
    return std::visit(Overloaded{
                          [](ZEBInt number) -> double { return number.value(); },
                          [](ZEBDate date) -> double { return date.code(); },
                          [](ZEBTime time) -> double { return time.code(); },
                          [](ZEBMoney amount) { return amount.value; },
                          [](ZEBNumber number) { return number.value; },
                          [](const ZEBDuration& duration) -> double { return duration.minutes(); },
                          [](const auto&) { return 0.0; },
                      },
                      value.value());
}

// For numbers, dates and times these match what KeyReader gives for a part that is absent.
ZEBFieldInfo LowestKeyValue(FieldType type) {
    switch (type) {
        case FIELD_TYPE_STRING: return ZEBFieldInfo(type);
        case FIELD_TYPE_DATE: return {type, ZEBDate::fromCode(0)};
        case FIELD_TYPE_TIME: return {type, ZEBTime::fromCode(0)};
        case FIELD_TYPE_MONEY: return {type, ZEBMoney{lowestDouble}};
        case FIELD_TYPE_NUMBER: return {type, ZEBNumber{lowestDouble}};
        case FIELD_TYPE_DURATION: return {type, ZEBDuration(lowestInt)};
        default: return {type, ZEBInt(lowestInt)};
    }
}

QStringView UncutStart(QStringView text, qsizetype room) {
    // A later text first differs at some character, which may be the largest there is and must still fit.
    qsizetype size = 0;
    for (qsizetype bytes = 0; size < text.size() && !text[size].isNull(); ++size) {
        // The test is skipped for a low surrogate, so a pair stays whole. With room for 10 bytes,
        // "abcdefghijk" gives "abcdefg": after 7 bytes another 4 would not fit.
        if (!text[size].isLowSurrogate() && bytes + mostBytesPerCharacter > room) break;
        bytes += MostBytes(text[size]);
    }
    return text.first(size);
}
