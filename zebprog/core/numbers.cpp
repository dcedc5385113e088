/*
 * Turns typed text into whole numbers, money and plain numbers, and back into text. The three
 * parse() methods share ParseDecimal, which settles what counts as a number, and integers and
 * money then add limits of their own. Money goes through ToTheCent when parsed, shown and
 * compared, so these agree on the cent an amount belongs to.
 */
#include "zebprog/core/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr double centsPerUnit = 100;
/// Beyond this a double no longer tells one cent from the next.
constexpr double largestAmount = 1e13;
// Numbers between these are shown without an exponent.
constexpr double smallestPlainNumber = 1e-6;
constexpr double largestPlainNumber = 1e15;

/// Commas must set off whole thousands: "1,5" could mean either of two numbers, so it is none.
std::optional<double> ParseDecimal(const ZEBString& text) {
    static const QRegularExpression form(
        R"(^[-+]?(?:(?:[1-9]\d{0,2}(?:,\d{3})+|\d+)(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?$)");
    ZEBString typed = text.trimmed();
    if (typed.isEmpty()) return 0.0;
    if (!form.match(typed).hasMatch()) return std::nullopt;
    bool inRange = false;
    // The pattern has already shown that commas only set off thousands, so they can go: "1,234.5"
    // becomes 1234.5. A number too large for a double, such as 1e999, clears inRange.
    const double value = typed.remove(',').toDouble(&inRange);
    if (!inRange) return std::nullopt;
    return value == 0 ? 0.0 : value;
}

/// Never the negative zero, which would show its sign.
double ToTheCent(double amount) {
    // An amount of -0.004 gives -0.4 cents, which rounds to -0; the next line turns that into 0.
    const double cents = std::round(amount * centsPerUnit);
    return cents == 0 ? 0.0 : cents / centsPerUnit;
}

}  // namespace

std::optional<ZEBInt> ZEBInt::parse(const ZEBString& text) {
    using Limits = std::numeric_limits<std::int32_t>;
    const auto value = ParseDecimal(text);
    // "2.0" and "1e3" pass as 2 and 1000, while "2.5" and "2147483648" do not. The range must be
    // tested before the cast, which is undefined for a double that does not fit.
    if (!value || *value != std::trunc(*value) || *value < Limits::min() || *value > Limits::max())
        return std::nullopt;
    return ZEBInt(static_cast<std::int32_t>(*value));
}

ZEBString ZEBInt::text() const {
    return ZEBString::number(value_);
}

std::optional<ZEBMoney> ZEBMoney::parse(const ZEBString& text) {
    static const QRegularExpression currencySign(R"(^([-+]?)\s*\p{Sc}\s*(?=.)|(?<=\d)\s*\p{Sc}$)");
    ZEBString typed = text.trimmed();
    // Brackets mean a negative amount: "(12.50)" becomes "-12.50". "(-5)" becomes "--5", which
    // ParseDecimal refuses.
    if (typed.startsWith('(') && typed.endsWith(')')) typed = '-' + typed.sliced(1, typed.size() - 2);
    // The sign before a currency sign is kept, so "-$5" becomes "-5". A currency sign alone stays
    // in the text and is refused; without it the text would be empty and count as 0.
    const auto amount = ParseDecimal(typed.replace(currencySign, R"(\1)"));
    if (!amount || std::abs(*amount) > largestAmount) return std::nullopt;
    return ZEBMoney{ToTheCent(*amount)};
}

ZEBString ZEBMoney::text() const {
    return ZEBString::number(ToTheCent(value), 'f', 2);
}

bool CompareMoney(double a, double b) {
    return ToTheCent(a) == ToTheCent(b);
}

std::optional<ZEBNumber> ZEBNumber::parse(const ZEBString& text) {
    const auto value = ParseDecimal(text);
    return value ? std::optional(ZEBNumber{*value}) : std::nullopt;
}

ZEBString ZEBNumber::text() const {
    // Zero is below the plain range too, and 'g' shows it as "0".
    const bool plain = std::abs(value) >= smallestPlainNumber && std::abs(value) < largestPlainNumber;
    return ZEBString::number(value, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}
