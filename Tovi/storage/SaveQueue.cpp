#include "Tovi/storage/SaveQueue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/Worker.h"

namespace Tovi::SaveQueue {

#ifdef __EMSCRIPTEN__

void Post(const std::string&, std::function<void()> write) {
    write();
}

void Flush() {}

void Report(std::function<void()> report) {
    report();
}

void Deliver() {}

#else

namespace {

struct Writes {
    std::mutex mutex;
    std::condition_variable idle;
    std::map<std::string, std::uint64_t> written;  // the latest write that ran, by file
    std::uint64_t posted = 0;
    int running = 0;
    std::mutex writing;  // one file operation at a time
    std::vector<std::function<void()>> reports;
    // Whether `reports` or `waiting` hold any: a frame with none to deliver takes no lock.
    std::atomic<bool> reported{false};
    // Writes kept for the next frame while work keeps step with the frames.
    struct Waiting {
        std::string file;
        std::uint64_t number;
        std::function<void()> write;
    };
    std::vector<Waiting> waiting;
};

// Never destroyed: a write may still be running while the process ends after a crash.
Writes& writes() {
    static Writes* instance = new Writes;
    return *instance;
}

void run(Writes& all, const std::string& file, std::uint64_t number, const std::function<void()>& write) {
    std::lock_guard writing(all.writing);
    {
        std::lock_guard lock(all.mutex);
        if (all.written[file] > number) return;
    }
    write();
    std::lock_guard lock(all.mutex);
    all.written[file] = number;
}

void finished(Writes& all) {
    {
        std::lock_guard lock(all.mutex);
        --all.running;
    }
    all.idle.notify_all();
}

// The writes kept for this frame, run one after another on a worker while the caller waits:
// of several for one file only the last, so that every run writes and reports the same.
void runWaiting(Writes& all) {
    std::vector<Writes::Waiting> batch;
    {
        std::lock_guard lock(all.mutex);
        batch.swap(all.waiting);
    }
    if (batch.empty()) return;
    platform::RunOnWorker([&] {
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const bool overtaken = std::any_of(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end(),
                                               [&](const Writes::Waiting& later) { return later.file == batch[i].file; });
            if (!overtaken) run(all, batch[i].file, batch[i].number, batch[i].write);
        }
    });
}

}  // namespace

void Post(const std::string& file, std::function<void()> write) {
    Writes& all = writes();
    std::uint64_t number = 0;
    {
        std::lock_guard lock(all.mutex);
        number = ++all.posted;
        if (platform::WorkInStep()) {
            all.waiting.push_back({file, number, std::move(write)});
            all.reported.store(true, std::memory_order_release);
            return;
        }
        ++all.running;
    }
    // Shared with the thread, so that a thread that cannot be started leaves the write here.
    auto job = std::make_shared<const std::function<void()>>(std::move(write));
    try {
        std::thread([&all, file, number, job] {
            run(all, file, number, *job);
            finished(all);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the save is written now rather than lost.
        run(all, file, number, *job);
        finished(all);
    }
}

void Flush() {
    Writes& all = writes();
    runWaiting(all);
    {
        std::unique_lock lock(all.mutex);
        all.idle.wait(lock, [&] { return all.running == 0; });
    }
    Deliver();
}

void Report(std::function<void()> report) {
    Writes& all = writes();
    std::lock_guard lock(all.mutex);
    all.reports.push_back(std::move(report));
    all.reported.store(true, std::memory_order_release);
}

void Deliver() {
    Writes& all = writes();
    if (!all.reported.load(std::memory_order_acquire)) return;
    runWaiting(all);
    std::vector<std::function<void()>> reports;
    {
        std::lock_guard lock(all.mutex);
        reports.swap(all.reports);
        all.reported.store(false, std::memory_order_relaxed);
    }
    for (const auto& report : reports) report();
}

#endif

}  // namespace Tovi::SaveQueue
