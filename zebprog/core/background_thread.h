#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

/// Runs one job at a time beside the user-interface thread, which starts, stops and destroys it.
/// Declare it after the members that its job uses, so that it is joined before they go.
class ZEBBackgroundThread {
public:
    ZEBBackgroundThread() = default;
    ZEBBackgroundThread(const ZEBBackgroundThread&) = delete;
    ZEBBackgroundThread& operator=(const ZEBBackgroundThread&) = delete;
    /// Stops the job and waits for it.
    virtual ~ZEBBackgroundThread();

    /// Stops and awaits a running job, then starts `job`.
    void start(std::function<void()> job);
    /// Waits for the job to end, asking it to stop first when `stop` is set.
    void waitFor(bool stop);
    void requestStop();
    bool isRunning() const { return running_; }

    // For the job.
    bool stopRequested() const { return stop_; }
    /// Sleeps, but no longer than until a stop is requested. False when one was.
    bool sleepFor(std::chrono::milliseconds time);

private:
    std::atomic<bool> running_ = false;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::thread thread_;
};

bool IsUiThread();

/// Runs `task` later on the user-interface thread, unless `context` is destroyed first. Never blocks.
/// The caller sees to it that `context` is alive during this call; null stands for the application.
void PostToUiThread(QObject* context, std::function<void()> task);
