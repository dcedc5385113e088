#include "zebprog/core/background_thread.h"

#include <QCoreApplication>

namespace {

// The framework is loaded with the program, by the thread that goes on to run the windows.
const std::thread::id uiThread = std::this_thread::get_id();

}  // namespace

ZEBBackgroundThread::~ZEBBackgroundThread() {
    waitFor(true);
}

void ZEBBackgroundThread::start(std::function<void()> job) {
    waitFor(true);
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this, job = std::move(job)] {
        job();
        running_ = false;
    });
}

void ZEBBackgroundThread::waitFor(bool stop) {
    if (!thread_.joinable()) return;
    if (stop) requestStop();
    thread_.join();
}

void ZEBBackgroundThread::requestStop() {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    woken_.notify_all();
}

bool ZEBBackgroundThread::sleepFor(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return !woken_.wait_for(lock, time, [this] { return stopRequested(); });
}

bool IsUiThread() {
    return std::this_thread::get_id() == uiThread;
}

void PostToUiThread(QObject* context, std::function<void()> task) {
    if (!context) context = QCoreApplication::instance();
    if (context) QMetaObject::invokeMethod(context, std::move(task), Qt::QueuedConnection);
}
