/*
 * Packs a date into a single integer code and does the arithmetic, formatting and parsing on it.
 * Each month takes 31 codes, so day, month and year come out by division and codes sort as dates
 * do, but some codes name days that do not exist. Arithmetic goes through QDate and returns to a
 * code in MoveTo. Parsing puts the typed parts into month, day, year order, guided by a default
 * format that all threads share.
 */
#include "zebprog/core/date.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>

#include "zebprog/core/clock.h"

namespace {

// Real dates start here; lower codes are the blank date and others that text() shows as a question
// mark. 15 March of firstYear is 10 + 2 * 31 + 14 = 86.
constexpr int firstCode = 10;
constexpr int codesPerMonth = 31;
constexpr int monthsPerYear = 12;
constexpr int codesPerYear = codesPerMonth * monthsPerYear;
constexpr int daysPerWeek = 7;

std::atomic<ZEBDate::Format> currentFormat = ZEBDate::Format::monthDayYear;

// Codes below the first count as offset 0, so the parts of a blank date read as 1 January of
// firstYear.
int Offset(ZEBDate date) {
    return std::max(date.code() - firstCode, 0);
}

int FullYear(int year) {
    if (year < 0 || year > 99) return year;
    // 10 to 99 become 1910 to 1999, and 0 to 9 become 2000 to 2009.
    return year + (year > 9 ? 1900 : 2000);
}

/// A code such as 31 February stands for the last day of its month.
QDate ToQDate(ZEBDate date) {
    const int day = std::min(date.day(), ZEBDate::daysInMonth(date.month(), date.year()));
    return {date.year(), date.month(), day};
}

bool MoveTo(ZEBDate& date, QDate target) {
    // A blank date cannot be moved. On either failure the date keeps its old value.
    if (date.code() < firstCode) return false;
    if (target.year() < ZEBDate::firstYear || target.year() > ZEBDate::lastYear) return false;
    date = ZEBDate(target.day(), target.month(), target.year());
    return true;
}

/// The month that `word` names or abbreviates, or 0.
int MonthNamed(const ZEBString& word) {
    constexpr int shortestName = 3;
    // Three letters are enough to tell the English month names apart; "Ma" is refused, since it
    // could be March or May.
    for (int month = 1; word.size() >= shortestName && month <= monthsPerYear; ++month) {
        if (TextStartsWith(QLocale::c().monthName(month), word)) return month;
    }
    return 0;
}

/// Puts two or three typed parts into the order month, day, year.
void SortParts(QStringList& parts) {
    const ZEBDate::Format format = ZEBDate::defaultFormat();
    if (MonthNamed(parts[0])) return;
    const bool monthNamed = MonthNamed(parts[1]) != 0;
    // "2024 March 5" starts with more than two characters, so its year moves to the end. In "5
    // March 2024" the named month rules out a leading year even in year-first format, and day and
    // month are swapped.
    const bool yearFirst = parts[0].size() > 2 || (format == ZEBDate::Format::yearMonthDay && !monthNamed);
    if (parts.size() == 3 && yearFirst) {
        parts.move(0, 2);
    } else if (monthNamed || format == ZEBDate::Format::dayMonthYear) {
        parts.swapItemsAt(0, 1);
    }
}

}  // namespace

ZEBDate::ZEBDate(int day, int month, int year) {
    year = FullYear(year);
    if (year < firstYear || year > lastYear) return;
    // Days up to 31 are accepted in every month, so 31 February gets a code; isValid() is what
    // rejects it.
    if (month < 1 || month > monthsPerYear || day < 1 || day > codesPerMonth) return;
    code_ = firstCode + (year - firstYear) * codesPerYear + (month - 1) * codesPerMonth + (day - 1);
}

ZEBDate ZEBDate::today() {
    const QDate date = CurrentDateTime().date();
    return {date.day(), date.month(), date.year()};
}

bool ZEBDate::isValid() const {
    return code_ >= firstCode && year() <= lastYear && day() <= daysInMonth(month(), year());
}

int ZEBDate::day() const {
    return Offset(*this) % codesPerMonth + 1;
}

int ZEBDate::month() const {
    return Offset(*this) % codesPerYear / codesPerMonth + 1;
}

int ZEBDate::year() const {
    return Offset(*this) / codesPerYear + firstYear;
}

int ZEBDate::dayOfWeek() const {
    // Qt counts Monday as 1 and Sunday as 7; here Sunday is 1 and Saturday 7.
    return ToQDate(*this).dayOfWeek() % daysPerWeek + 1;
}

int ZEBDate::daysInMonth(int month, int year) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > monthsPerYear) return 0;
    return lengths[month - 1] + (month == 2 && QDate::isLeapYear(year));
}

bool ZEBDate::addDays(int days) {
    return MoveTo(*this, ToQDate(*this).addDays(days));
}

bool ZEBDate::addMonths(int months) {
    constexpr int span = (lastYear - firstYear + 1) * monthsPerYear;
    // The limit spans the whole range of years, so no reachable date is refused. QDate shortens
    // the day where needed: 31 January plus one month is the last day of February.
    return months >= -span && months <= span && MoveTo(*this, ToQDate(*this).addMonths(months));
}

bool ZEBDate::addPeriod(Period period, int count) {
    constexpr int span = (lastYear - firstYear + 1) * codesPerYear;
    // Checked before the multiplications below, to keep them small.
    if (count < -span || count > span) return false;
    switch (period) {
        case Period::daily: return addDays(count);
        case Period::weekly: return addDays(count * daysPerWeek);
        case Period::monthly: return addMonths(count);
        case Period::yearly: return addMonths(count * monthsPerYear);
        case Period::none: break;
    }
    return false;
}

int ZEBDate::daysBetweenDates(ZEBDate from, ZEBDate to) {
    return static_cast<int>(ToQDate(from).daysTo(ToQDate(to)));
}

int ZEBDate::monthsBetweenDates(ZEBDate from, ZEBDate to) {
    // Counts month boundaries and ignores days: 31 January to 1 February is 1. The result is
    // negative when `to` is in an earlier month.
    return Offset(to) / codesPerMonth - Offset(from) / codesPerMonth;
}

ZEBDate::Format ZEBDate::defaultFormat() {
    return currentFormat;
}

ZEBDate::YearFormat ZEBDate::defaultYearFormat() {
    return YearFormat::fourDigits;
}

void ZEBDate::setDefaultFormat(Format format) {
    currentFormat = format;
}

ZEBString ZEBDate::formatDayMonthYear(int day, int month, int year, Format format, YearFormat yearFormat) {
    if (yearFormat == YearFormat::twoDigits) year %= 100;
    switch (format) {
        case Format::dayMonthYear: return ZEBString::asprintf("%02d/%02d/%02d", day, month, year);
        case Format::yearMonthDay: return ZEBString::asprintf("%02d-%02d-%02d", year, month, day);
        case Format::monthDayYear: break;
    }
    return ZEBString::asprintf("%02d/%02d/%02d", month, day, year);
}

ZEBString ZEBDate::text(Format format, YearFormat yearFormat) const {
    if (code_ == blankCode) return {};
    if (code_ < firstCode) return "?";
    return formatDayMonthYear(day(), month(), year(), format, yearFormat);
}

std::optional<ZEBDate> ZEBDate::parse(const ZEBString& text) {
    static const QRegularExpression separators(R"([-/.,\s]+)");
    // Empty input is a valid blank date; nullopt is kept for text that cannot be read.
    if (text.trimmed().isEmpty()) return ZEBDate();
    QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    SortParts(parts);

    // A date typed without a year falls in the current one.
    int year = today().year();
    if (parts.size() == 3) {
        bool isNumber = false;
        year = parts[2].toInt(&isNumber);
        // One or two digits are left for the constructor to expand; a longer year must already be
        // in full.
        if (!isNumber || (parts[2].size() > 2 && year < firstYear)) return std::nullopt;
    }
    const int namedMonth = MonthNamed(parts[0]);
    // Text that is no number converts to 0, which the constructor refuses as a day or month.
    const ZEBDate date(parts[1].toInt(), namedMonth ? namedMonth : parts[0].toInt(), year);
    return date.isValid() ? std::optional(date) : std::nullopt;
}
