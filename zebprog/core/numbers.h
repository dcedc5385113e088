#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "zebprog/core/text.h"

// Every value type reads text through parse(): an empty text is the blank or zero value, a text that
// is no such value is nullopt, and text() always reads back as the same value.

/// A record's number in its database or array, from 1. A record that was never saved has 0.
using RecNum = std::uint32_t;
/// A record type: the number of the record that defines it.
using RecType = std::uint32_t;

/// 0 for NaN, which is the only value that differs from itself.
constexpr double NotNaN(double value) {
    return value == value ? value : 0.0;  // NOLINT(misc-redundant-expression)
}

template <class T>
inline constexpr bool isWholeNumber = std::is_integral_v<T> || std::is_enum_v<T>;

/// The 32 bits of an integer, record-number or sub-record-number field.
class ZEBInt {
public:
    constexpr ZEBInt() = default;
    template <class T, std::enable_if_t<isWholeNumber<T>, int> = 0>
    constexpr ZEBInt(T value) : value_(static_cast<std::int32_t>(value)) {}

    static std::optional<ZEBInt> parse(const ZEBString& text);
    ZEBString text() const;

    constexpr operator std::int32_t() const { return value_; }
    constexpr std::int32_t value() const { return value_; }
    constexpr RecNum asRecNum() const { return static_cast<RecNum>(value_); }

    friend constexpr bool operator==(ZEBInt a, ZEBInt b) { return a.value_ == b.value_; }
    template <class T, std::enable_if_t<isWholeNumber<T>, int> = 0>
    friend constexpr bool operator==(ZEBInt a, T b) {
        return a.value_ == static_cast<std::int32_t>(b);
    }

private:
    std::int32_t value_ = 0;
};

// Money and numbers never hold NaN: it is set, parsed and unpacked as 0. A NaN compares with nothing, so
// an index would put it outside every range that a search without one lets it pass.

/// An amount of money, shown with two decimals.
struct ZEBMoney {
    double value = 0.0;

    constexpr ZEBMoney() = default;
    constexpr explicit ZEBMoney(double amount) : value(NotNaN(amount)) {}

    static std::optional<ZEBMoney> parse(const ZEBString& text);
    ZEBString text() const;
    bool operator==(const ZEBMoney&) const = default;
};

/// True when the two amounts are the same to the cent.
bool CompareMoney(double a, double b);

struct ZEBNumber {
    double value = 0.0;

    constexpr ZEBNumber() = default;
    constexpr explicit ZEBNumber(double number) : value(NotNaN(number)) {}

    static std::optional<ZEBNumber> parse(const ZEBString& text);
    ZEBString text() const;
    bool operator==(const ZEBNumber&) const = default;
};
