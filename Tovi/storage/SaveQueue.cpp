#include "Tovi/storage/SaveQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Tovi::SaveQueue {

#ifdef __EMSCRIPTEN__

void Post(std::function<void()> job) {
    job();
}

void Flush() {}

#else

namespace {

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++queued_;
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    void Flush() {
        std::unique_lock lock(mutex_);
        if (thread_.get_id() == std::this_thread::get_id()) return;
        const unsigned long long target = queued_;
        done_.wait(lock, [&] { return finished_ >= target; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            // A job says its own failures; one that throws still counts as run.
            try {
                job();
            } catch (...) {
            }
            lock.lock();
            ++finished_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> jobs_;
    unsigned long long queued_ = 0, finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

Worker& worker() {
    static Worker instance;
    return instance;
}

}  // namespace

void Post(std::function<void()> job) {
    worker().Post(std::move(job));
}

void Flush() {
    worker().Flush();
}

#endif

}  // namespace Tovi::SaveQueue
