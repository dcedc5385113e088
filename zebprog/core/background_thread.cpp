#include "zebprog/core/background_thread.h"

#include <QCoreApplication>
#include <QPointer>

#include <deque>
#include <mutex>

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

namespace {

/// The tasks on their way to the user-interface thread, in the order in which they were posted. Each is
/// carried by an event of its own to one receiver there, and the event takes the task from here under this
/// lock. The poster holds the lock until its event is queued, so whatever the toolkit wrote into that event
/// is ordered by the lock before it is read; ThreadSanitizer sees that lock, and not the toolkit's own.
class PostedTasks {
public:
    void post(QObject* context, std::function<void()> task) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back({context, std::move(task)});
        QMetaObject::invokeMethod(
            receiver_, [] { Instance().runNext(); }, Qt::QueuedConnection);
    }

    static PostedTasks& Instance() {
        static PostedTasks* const tasks = new PostedTasks;
        return *tasks;
    }

private:
    struct Posted {
        QPointer<QObject> context;
        std::function<void()> task;
    };

    PostedTasks() {
        if (const QCoreApplication* application = QCoreApplication::instance()) {
            receiver_->moveToThread(application->thread());
        }
    }

    void runNext() {
        Posted next;
        {
            const std::lock_guard lock(mutex_);
            if (tasks_.empty()) return;
            next = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // A task whose context has gone is dropped, as the toolkit drops the events of a deleted object.
        if (next.context) next.task();
    }

    std::mutex mutex_;
    std::deque<Posted> tasks_;
    // Lives as long as the program, like the thread that it belongs to.
    QObject* const receiver_ = new QObject;
};

}  // namespace

void PostToUiThread(QObject* context, std::function<void()> task) {
    if (!context) context = QCoreApplication::instance();
    if (context) PostedTasks::Instance().post(context, std::move(task));
}
