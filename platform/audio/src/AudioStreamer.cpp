/*
 * Runs the decoding rounds and the hand-over between the main thread and the streaming thread. Add
 * and Post put work in under the mutex and wake the thread; work() copies out what it needs,
 * decodes with the mutex free, then locks again to leave errors and take a job. In a browser Pump
 * calls the same work() once a frame and no thread is started.
 */
#include "platform/audio/AudioStreamer.h"

#include <chrono>
#include <utility>

#include "ClipStream.h"

namespace platform {
#ifndef __EMSCRIPTEN__
namespace {

// How often an idle thread looks whether its voices have moved on; far less than the
// 1.4 s decoded ahead of each.
constexpr auto kIdleWait = std::chrono::milliseconds(20);

}  // namespace
#endif

AudioStreamer::~AudioStreamer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the thread cannot miss it between testing its condition and going
        // to sleep. The round in progress is finished; jobs still queued after it are dropped.
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void AudioStreamer::Add(const std::shared_ptr<ClipStream>& stream) {
    {
        std::lock_guard lock(mutex_);
        streams_.push_back(stream);
        // The notify alone is lost if the thread is busy at that moment; the flag makes its next
        // wait return at once.
        woken_ = true;
        start();
    }
    wake_.notify_one();
}

void AudioStreamer::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        woken_ = true;
        start();
    }
    wake_.notify_one();
}

std::size_t AudioStreamer::Pending() {
    std::lock_guard lock(mutex_);
    // A job leaves the queue before it runs, so the running one is added: two queued and one
    // running make 3.
    return jobs_.size() + runningJobs_;
}

void AudioStreamer::Wake() {
    if (!running_.load(std::memory_order_relaxed)) return;
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wake_.notify_one();
}

std::vector<std::string> AudioStreamer::TakeErrors() {
    if (!failed_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    // Cleared under the same lock as the lines are taken, so an error added afterwards raises it
    // again.
    failed_ = false;
    return std::exchange(errors_, {});
}

#ifdef __EMSCRIPTEN__

void AudioStreamer::start() {}

void AudioStreamer::run() {}

void AudioStreamer::Pump() {
    work();
}

#else

void AudioStreamer::start() {
    // Called with the mutex held, so two callers cannot both start a thread.
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { run(); });
    running_ = true;
}

void AudioStreamer::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // Cleared before the round, not after it, or a request arriving during the round would be
        // forgotten.
        woken_ = false;
        lock.unlock();
        const bool busy = work();
        lock.lock();
        if (busy) continue;
        // With nothing streaming there is nothing to look at until something comes.
        if (streams_.empty())
            wake_.wait(lock, [this] { return stop_ || woken_; });
        else
            wake_.wait_for(lock, kIdleWait, [this] { return stop_ || woken_; });
    }
}

void AudioStreamer::Pump() {}

#endif

bool AudioStreamer::work() {
    std::vector<std::shared_ptr<ClipStream>> streams;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(streams_, [](const std::weak_ptr<ClipStream>& s) { return s.expired(); });
        // Strong holds keep the streams alive while they are filled without the lock.
        for (const std::weak_ptr<ClipStream>& weak : streams_)
            if (auto stream = weak.lock()) streams.push_back(std::move(stream));
    }
    bool busy = false;
    // Fill comes first in the expression so that each stream gets its block even after another was
    // busy.
    for (const auto& stream : streams) busy = stream->Fill() || busy;
    std::vector<std::string> errors;
    for (const auto& stream : streams)
        if (std::string reason; stream->TakeError(reason))
            errors.push_back("audio: cannot read clip " + stream->opening().file().string() + ": " + reason);
    // A stream may go here, with the last hold on it.
    streams.clear();
    std::function<void()> job;
    {
        std::lock_guard lock(mutex_);
        if (!errors.empty()) {
            errors_.insert(errors_.end(), errors.begin(), errors.end());
            failed_.store(true, std::memory_order_release);
        }
        // One job a round, oldest first, so the streams are looked at again between jobs.
        if (!busy && !jobs_.empty()) {
            job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
            ++runningJobs_;
        }
    }
    if (!job) return busy;
    job();
    // What the job captured is released before it stops counting as pending, and outside the lock.
    job = nullptr;
    std::lock_guard lock(mutex_);
    --runningJobs_;
    return true;
}

}  // namespace platform
