#pragma once
// Plays a decoded sound slower or faster with its pitch kept (Rubber Band's offline time
// stretch: a study of the whole sound, then its processing, on the caller's thread alone), a
// piece at a time, so that the streaming thread (or a browser page's frame) can keep its streams
// fed between pieces. A build without the library (the web page) stretches nothing.
#include <cstdint>
#include <memory>

#include "platform/audio/PcmBuffer.h"

namespace platform {

class TimeStretch {
public:
    // Whether this build can stretch at all.
    static bool Available();
    // The frames of a sound of `frames` played `tempo` times as fast: what the stretch gives.
    static std::int64_t FramesAt(std::int64_t frames, double tempo);
    // The whole of `source` at once.
    static std::shared_ptr<const PcmBuffer> Whole(std::shared_ptr<const PcmBuffer> source, double tempo);

    TimeStretch(std::shared_ptr<const PcmBuffer> source, double tempo);
    ~TimeStretch();
    TimeStretch(const TimeStretch&) = delete;
    TimeStretch& operator=(const TimeStretch&) = delete;

    // Studies or stretches the next piece of the source (a second of it); true once all of it
    // is done.
    bool Step();
    // The stretched sound, FramesAt(source frames, tempo) long; after the last Step.
    std::shared_ptr<const PcmBuffer> Take();

private:
    struct Engine;

    std::shared_ptr<const PcmBuffer> source_;
    double tempo_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<PcmBuffer> result_;
};

}  // namespace platform
