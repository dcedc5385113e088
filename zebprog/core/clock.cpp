/*
 * Asks one replaceable clock, shared by all callers, for the time, or Qt while it is empty.
 */
#include "zebprog/core/clock.h"

#include "zebprog/core/replaceable.h"

namespace {

Replaceable<Clock> currentClock;

}  // namespace

QDateTime CurrentDateTime() {
    const Clock clock = currentClock.get();
    return clock ? clock() : QDateTime::currentDateTime();
}

Clock SetClock(Clock clock) {
    return currentClock.exchange(std::move(clock));
}
