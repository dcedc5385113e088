#pragma once

#include "zebprog/core/result.h"
#include "zebprog/core/text.h"

/// The port that stands for the program's modem device.
inline constexpr auto modemPortName = "Com1";

/// A modem that dials voice calls.
class ZEBModem {
public:
    /// Any other name than modemPortName is that of a serial device.
    explicit ZEBModem(const ZEBString& portName);

    /// Sends the `settings` command, dials, and holds the line until the user has picked up the phone. Of
    /// `number` only the digits and "*#+," reach the modem. A failure is left to the caller to explain.
    [[nodiscard]] ResultCode dial(const ZEBString& number, const ZEBString& settings) const;

    static bool hasDigits(const ZEBString& number);

private:
    ZEBString device_;
};
