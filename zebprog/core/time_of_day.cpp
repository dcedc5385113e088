#include "zebprog/core/time_of_day.h"

#include <QRegularExpression>

#include <atomic>

#include "zebprog/core/clock.h"

namespace {

constexpr int firstCode = 10;
constexpr int hoursPerDay = 24;
constexpr int noon = 12;

std::atomic<ZEBTime::Format> currentFormat = ZEBTime::Format::twentyFourHour;

}  // namespace

ZEBTime::ZEBTime(int hours, int minutes) {
    if (hours < 0 || hours > hoursPerDay || minutes < 0 || minutes >= minutesPerHour) return;
    code_ = firstCode + hours % hoursPerDay * minutesPerHour + minutes;
}

ZEBTime ZEBTime::now() {
    const QTime time = CurrentDateTime().time();
    return {time.hour(), time.minute()};
}

bool ZEBTime::isValid() const {
    return code_ >= firstCode && code_ < firstCode + minutesPerDay;
}

int ZEBTime::minutesSinceMidnight() const {
    return isValid() ? code_ - firstCode : 0;
}

ZEBTime::Format ZEBTime::defaultFormat() {
    return currentFormat;
}

void ZEBTime::setDefaultFormat(Format format) {
    currentFormat = format;
}

ZEBString ZEBTime::formatHoursAndMinutes(int hours, int minutes, Format format) {
    if (format == Format::twentyFourHour) return ZEBString::asprintf("%02d:%02d", hours, minutes);
    const int onTheDial = hours % noon == 0 ? noon : hours % noon;
    return ZEBString::asprintf("%d:%02d %s", onTheDial, minutes, hours % hoursPerDay < noon ? "AM" : "PM");
}

ZEBString ZEBTime::text(Format format) const {
    if (code_ == blankCode) return {};
    if (!isValid()) return "?";
    const int hours = minutesSinceMidnight() / minutesPerHour;
    const int minutes = minutesSinceMidnight() % minutesPerHour;
    return formatHoursAndMinutes(hours == 0 ? hoursPerDay : hours, minutes, format);
}

std::optional<ZEBTime> ZEBTime::parse(const ZEBString& text) {
    static const QRegularExpression form(
        R"(^(?<hours>\d\d?)(?:[:.h]?(?<minutes>\d\d))?\s*(?:(?<half>[ap])\.?(?:m\.?)?)?$)");
    const ZEBString typed = text.trimmed().toLower();
    if (typed.isEmpty()) return ZEBTime();
    const auto match = form.match(typed);
    if (!match.hasMatch()) return std::nullopt;

    int hours = match.captured("hours").toInt();
    if (const ZEBString half = match.captured("half"); !half.isEmpty()) {
        if (hours < 1 || hours > noon) return std::nullopt;
        hours = hours % noon + (half == "p" ? noon : 0);
    }
    const ZEBTime time(hours, match.captured("minutes").toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}
