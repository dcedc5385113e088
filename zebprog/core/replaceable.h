#pragma once

#include <mutex>
#include <utility>

/// A hook that one thread may replace while others call it. Callers get a copy, so no lock is held while
/// the hook runs.
template <class Function>
class Replaceable {
public:
    Function get() const {
        const std::lock_guard lock(mutex_);
        return function_;
    }
    Function exchange(Function function) {
        const std::lock_guard lock(mutex_);
        return std::exchange(function_, std::move(function));
    }

private:
    mutable std::mutex mutex_;
    Function function_;
};
