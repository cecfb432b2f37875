#pragma once
// The streaming thread: keeps every playing stream decoded ahead of its voice, a block at a
// time and each in turn, and does the decoding that can wait (clips a scene will play, decoded
// before they are needed). It starts with the first thing it is given. What goes wrong there
// is handed back to the main thread to log. A browser page has no threads to give: there the
// main thread does the same work a block at a time, once a frame (Pump).
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class ClipStream;

class AudioStreamer {
public:
    AudioStreamer() = default;
    ~AudioStreamer();
    AudioStreamer(const AudioStreamer&) = delete;
    AudioStreamer& operator=(const AudioStreamer&) = delete;

    // Main thread. Kept decoded ahead for as long as something else holds it.
    void Add(const std::shared_ptr<ClipStream>& stream);
    // Work for the thread when it has nothing more pressing.
    void Post(std::function<void()> job);
    // Jobs posted and not done yet: a scene loaded over several frames can wait for its clips.
    std::size_t Pending();
    // Looks again at once (a voice jumped).
    void Wake();
    // Lines for the log, one for each stream that met a broken file since the last call.
    std::vector<std::string> TakeErrors();
    // Once a frame on the main thread: where there is no streaming thread, a frame's share of
    // its work (a block for each stream, or one job).
    void Pump();

private:
    void start();
    void run();
    // One round: a block for each stream that needs one, then, when none did, one job. True
    // when there was something to do. Called without the lock.
    bool work();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    bool stop_ = false;
    std::vector<std::weak_ptr<ClipStream>> streams_;
    std::vector<std::function<void()>> jobs_;
    std::size_t runningJobs_ = 0;
    std::vector<std::string> errors_;
    // Read without the lock, so that a frame with nothing streaming costs nothing.
    std::atomic<bool> running_{false};
    std::atomic<bool> failed_{false};
    std::thread thread_;
};

}  // namespace platform
