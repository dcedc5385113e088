#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

/// Calls a function at intervals, on the user-interface thread, until it is stopped or destroyed.
class ZEBTimerHandler {
public:
    void startHandling(std::chrono::milliseconds interval, std::function<void()> tick) {
        stopHandling();
        timer_.callOnTimeout(std::move(tick));
        timer_.start(interval);
    }
    void stopHandling() {
        timer_.stop();
        timer_.disconnect();
    }

private:
    QTimer timer_;
};
