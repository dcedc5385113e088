#pragma once

#include <optional>

#include "zebprog/core/pack_buffer.h"
#include "zebprog/core/time_of_day.h"

/// A length of time in minutes, shown as "1:30".
class ZEBDuration final : public ZEBPackObject {
public:
    ZEBDuration() = default;
    explicit ZEBDuration(std::int32_t minutes) : minutes_(minutes) {}

    std::int32_t minutes() const { return minutes_; }
    /// An end before the start lies on the next day. Without both times the duration is 0.
    void setFromStartTimeAndEndTime(ZEBTime start, ZEBTime end);

    ZEBString text() const;
    static std::optional<ZEBDuration> parse(const ZEBString& text);

    ResultCode pack(ZEBPackBuffer& buffer) const override;
    ResultCode unpack(ZEBPackBuffer& buffer) override;
    ResultCode clear() override;

    bool operator==(const ZEBDuration& other) const { return minutes_ == other.minutes_; }

private:
    std::int32_t minutes_ = 0;
};
