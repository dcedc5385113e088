#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "zebprog/core/text.h"

/// A time of day, held as 10 + the minutes since midnight. Code 1 is the blank time.
class ZEBTime {
public:
    static constexpr int minutesPerHour = 60;
    static constexpr int minutesPerDay = 24 * minutesPerHour;
    static constexpr std::uint16_t blankCode = 1;

    enum class Format { twentyFourHour, twelveHour };

    constexpr ZEBTime() = default;
    /// Hour 24 is hour 0. Anything else out of range gives the blank time.
    ZEBTime(int hours, int minutes);
    static constexpr ZEBTime fromCode(std::uint16_t code) {
        ZEBTime time;
        time.code_ = code;
        return time;
    }
    static ZEBTime now();
    void initToSystemTime() { *this = now(); }

    constexpr std::uint16_t code() const { return code_; }
    /// Neither blank nor code 0.
    constexpr bool isSet() const { return code_ > blankCode; }
    bool isValid() const;
    /// 0 for a code that is no time.
    int minutesSinceMidnight() const;

    static Format defaultFormat();
    static void setDefaultFormat(Format format);
    static ZEBString formatHoursAndMinutes(int hours, int minutes, Format format);
    /// The hour after midnight is hour 24. Empty for the blank time and "?" for the other codes below 10.
    ZEBString text(Format format = defaultFormat()) const;
    static std::optional<ZEBTime> parse(const ZEBString& text);

    constexpr auto operator<=>(const ZEBTime&) const = default;

private:
    std::uint16_t code_ = blankCode;
};
