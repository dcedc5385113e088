#include "zebprog/core/duration.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

void ZEBDuration::setFromStartTimeAndEndTime(ZEBTime start, ZEBTime end) {
    minutes_ = 0;
    if (!start.isValid() || !end.isValid()) return;
    minutes_ = end.minutesSinceMidnight() - start.minutesSinceMidnight();
    if (minutes_ < 0) minutes_ += ZEBTime::minutesPerDay;
}

ZEBString ZEBDuration::text() const {
    const long long length = std::llabs(minutes_);
    return ZEBString::asprintf("%s%lld:%02lld", minutes_ < 0 ? "-" : "", length / ZEBTime::minutesPerHour,
                               length % ZEBTime::minutesPerHour);
}

std::optional<ZEBDuration> ZEBDuration::parse(const ZEBString& text) {
    // "1:30", or units as in "1h30", "1.5 hours" and "90 min". A bare number counts minutes.
    static const QRegularExpression forms[] = {
        QRegularExpression(R"(^(?<hours>\d*):(?<minutes>[0-5]\d)$)"),
        QRegularExpression(R"(^(?:(?<hours>\d*\.?\d+)\s*(?:h|hrs?|hours?))?\s*)"
                           R"((?:(?<minutes>\d+)\s*(?:m|mins?|minutes?)?)?$)"),
    };
    const ZEBString typed = text.trimmed().toLower();
    const bool negative = typed.size() > 1 && typed.startsWith('-');
    for (const auto& form : forms) {
        const auto match = form.match(typed.sliced(negative ? 1 : 0));
        if (!match.hasMatch()) continue;
        const double length = std::round(match.captured("hours").toDouble() * ZEBTime::minutesPerHour +
                                         match.captured("minutes").toDouble());
        if (length > std::numeric_limits<std::int32_t>::max()) break;
        return ZEBDuration(static_cast<std::int32_t>(negative ? -length : length));
    }
    return std::nullopt;
}

ResultCode ZEBDuration::pack(ZEBPackBuffer& buffer) const {
    buffer.put(minutes_);
    return RC_OK;
}

ResultCode ZEBDuration::unpack(ZEBPackBuffer& buffer) {
    if (buffer.remaining() < qsizetype{sizeof minutes_}) return RC_DAMAGED;
    minutes_ = buffer.get<std::int32_t>();
    return RC_OK;
}

ResultCode ZEBDuration::clear() {
    minutes_ = 0;
    return RC_OK;
}
