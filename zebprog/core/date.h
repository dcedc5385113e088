#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "zebprog/core/text.h"

/// How often something repeats. The numbers are stored in recurrence and frequency fields.
enum class Period { none = 1, daily = 2, weekly = 3, monthly = 4, yearly = 5 };

/// A day from 1900 to 2075, held as 10 + (year - 1900) * 372 + (month - 1) * 31 + (day - 1).
/// Code 1 is the blank date. Dates compare as their codes do.
class ZEBDate {
public:
    static constexpr int firstYear = 1900;
    static constexpr int lastYear = 2075;
    static constexpr std::uint16_t blankCode = 1;

    enum class Format { monthDayYear, dayMonthYear, yearMonthDay };
    enum class YearFormat { fourDigits, twoDigits };

    constexpr ZEBDate() = default;
    /// Years 0 to 9 mean 20xx and 10 to 99 mean 19xx. A year out of range gives the blank date.
    ZEBDate(int day, int month, int year);
    static constexpr ZEBDate fromCode(std::uint16_t code) {
        ZEBDate date;
        date.code_ = code;
        return date;
    }
    static ZEBDate today();
    void initToSystemDate() { *this = today(); }

    constexpr std::uint16_t code() const { return code_; }
    /// Neither blank nor code 0.
    constexpr bool isSet() const { return code_ > blankCode; }
    /// A day that the calendar really has.
    bool isValid() const;

    // A code that is no date decodes as 1 January 1900.
    int day() const;
    int month() const;
    int year() const;
    /// 1 for Sunday to 7 for Saturday.
    int dayOfWeek() const;
    static int daysInMonth(int month, int year);

    // A move that would leave the range, or starts from no date, changes nothing and answers false.
    bool addDays(int days);
    /// Keeps the day of the month, or takes the last day of a shorter month.
    bool addMonths(int months);
    bool addPeriod(Period period, int count);

    /// Negative when `to` is the earlier one.
    static int daysBetweenDates(ZEBDate from, ZEBDate to);
    static int monthsBetweenDates(ZEBDate from, ZEBDate to);

    static Format defaultFormat();
    static YearFormat defaultYearFormat();
    static void setDefaultFormat(Format format);
    static ZEBString formatDayMonthYear(int day, int month, int year, Format format, YearFormat yearFormat);
    /// Empty for the blank date and "?" for the other codes below 10.
    ZEBString text(Format format = defaultFormat(), YearFormat yearFormat = defaultYearFormat()) const;
    static std::optional<ZEBDate> parse(const ZEBString& text);

    constexpr auto operator<=>(const ZEBDate&) const = default;

private:
    std::uint16_t code_ = blankCode;
};
