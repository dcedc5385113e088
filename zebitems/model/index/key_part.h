#pragma once

#include <array>
#include <optional>

#include "zebitems/model/index/index_key.h"

/// The most that a text takes in a key, with its zero: each of its characters may need 4 bytes of UTF-8.
inline constexpr qsizetype keyTextLimit = keyTextChars * 4 + 1;
inline constexpr char16_t lastAscii = 0x7f;

/// One field's value within a key. A field for which the key had no room counts as the lowest value.
struct KeyPart {
    bool isPresent = false;
    /// Every value but a text, all of which a double holds exactly.
    double number = 0;
    /// UTF-8.
    QByteArrayView text;
    /// How many bytes the text could have had.
    qsizetype textRoom = 0;
};

/// Reads the parts of a key of `size` bytes in turn, and never past its end.
class KeyReader {
public:
    KeyReader(const INDEX_ENTRY_E& entry, int size) : rest_(entry.key.data(), size) {}

    KeyPart next(FieldType type);

private:
    template <class Number>
    KeyPart nextNumber(double lowest);

    QByteArrayView rest_;
};

/// Writes the parts of a key of at most `size` bytes in turn, as far as they fit.
class KeyWriter {
public:
    KeyWriter(INDEX_ENTRY_E& entry, int size) : entry_(entry), room_(size) {}

    /// The most bytes of UTF-8 that the next text may keep.
    qsizetype textRoom() const;
    void add(const ZEBFieldInfo& value);

private:
    INDEX_ENTRY_E& entry_;
    qsizetype room_;
    qsizetype size_ = 0;
};

/// The text of a key part, decoded without allocating.
class KeyText {
public:
    explicit KeyText(QByteArrayView utf8);
    QStringView view() const { return decoded_ ? QStringView(*decoded_) : QStringView(ascii_.data(), size_); }

private:
    std::array<char16_t, keyTextLimit> ascii_;
    qsizetype size_;
    std::optional<ZEBString> decoded_;
};

/// The Kelvin sign is a "k", and the long s an "s"; no other letter beyond ASCII has a case within it.
constexpr bool IsOneByteInEveryCase(QChar c) {
    return c.unicode() <= lastAscii && c != u'k' && c != u'K' && c != u's' && c != u'S';
}

/// The bytes that a field of `type` may need in a key.
int KeySizeOf(FieldType type);
/// The first `count` characters of `text`, as LeftChars has them.
QStringView FirstChars(QStringView text, qsizetype count);
/// What a key keeps of `text`: its first 22 characters.
QStringView KeyTextOf(QStringView text);

/// What KeyPart::number is for `value`.
double KeyNumber(const ZEBFieldInfo& value);
/// The value of `type` that sorts before all others.
ZEBFieldInfo LowestKeyValue(FieldType type);

/// The longest start of `text` such that no text from `text` on sorts before it once cut to `room` bytes.
QStringView UncutStart(QStringView text, qsizetype room);
