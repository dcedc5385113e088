#pragma once

#include <QDateTime>

#include <functional>

/// The local date and time. Everything that asks for today or now asks here, from any thread.
QDateTime CurrentDateTime();

/// Replaces the clock, and gives the one before. An empty function is the system's clock.
using Clock = std::function<QDateTime()>;
Clock SetClock(Clock clock);
