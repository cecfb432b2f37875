#pragma once
// A streamed clip as one voice plays it. The streaming thread decodes the blocks just ahead of
// where the voice is (wrapping round when it loops) and the output side reads them; a block
// not decoded in time plays as silence while the voice moves on, so the voice keeps its place
// on the sample clock. The clip's opening block is shared, so a start from the beginning never
// waits.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ClipOpening.h"
#include "StreamDecoder.h"

namespace platform {

class ClipStream {
public:
    // Blocks kept decoded ahead of the voice: 1.4 s at normal pitch.
    static constexpr int kBlocksAhead = 8;

    // `frame` is where the voice starts.
    ClipStream(std::shared_ptr<const ClipOpening> opening, double frame);

    std::int64_t frames() const { return opening_->frames(); }
    const ClipOpening& opening() const { return *opening_; }

    // What the output side holds while it mixes one buffer of the voice.
    class Reader {
    public:
        explicit Reader(ClipStream& stream) : stream_(stream), lock_(stream.mutex_) {}
        // Frame `frame` (left, right), or nullptr where it is not decoded yet.
        const std::int16_t* frame(std::int64_t frame);
        // Counts a frame the voice played through without its sound.
        void missed() { ++missed_; }
        // Where the voice got to, for the streaming thread to decode ahead of.
        void reached(double frame, bool loop);
        ~Reader();

    private:
        ClipStream& stream_;
        std::lock_guard<std::mutex> lock_;
        std::int64_t block_ = -1;
        const std::int16_t* samples_ = nullptr;
        std::uint64_t missed_ = 0;
    };

    // The voice moved (a seek), from the main thread while the output side is held.
    void Moved(double frame);

    // Streaming thread: decodes the next missing block the voice is coming to; false when none
    // is missing (or the file cannot be read).
    bool Fill();
    // Streaming thread: the reason the file could not be read, once.
    bool TakeError(std::string& reason);

    // Frames played through before their block was decoded.
    std::uint64_t missedFrames() const { return missed_.load(std::memory_order_relaxed); }

private:
    struct Slot {
        std::int64_t block = -1;
        std::vector<std::int16_t> samples;
    };
    // Blocks the voice needs from `frame` on: its own and those ahead.
    std::array<std::int64_t, kBlocksAhead + 1> wanted(std::int64_t frame, bool loop) const;
    const std::int16_t* find(std::int64_t block) const;

    std::shared_ptr<const ClipOpening> opening_;
    std::atomic<std::int64_t> position_;
    std::atomic<bool> loop_{false};
    std::atomic<std::uint64_t> missed_{0};

    // Held by the output side while it mixes, and by the streaming thread to place a block.
    std::mutex mutex_;
    std::array<Slot, kBlocksAhead + 2> slots_;

    // The streaming thread's own.
    StreamDecoder decoder_;
    std::vector<std::int16_t> spare_;
    bool failed_ = false;
    bool errorTaken_ = false;
};

}  // namespace platform
