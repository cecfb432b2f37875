/*
 * Stretches a sound in two passes over its source, one piece per Step. The first pass studies the
 * pieces; once the whole source has been studied, Step starts again at its beginning, processes
 * the pieces and collects what comes out in the result. Take follows the Step that returned true.
 * Where the length would not change, or the library is not built in, there is no engine: Step is
 * done at once and Take hands back the source itself.
 */
#include "TimeStretch.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#ifdef LUMBRA_TIME_STRETCH
#include <rubberband/RubberBandStretcher.h>
#endif

namespace platform {

#ifdef LUMBRA_TIME_STRETCH

namespace {

constexpr std::size_t kPieceFrames = kSampleRate;

}  // namespace

struct TimeStretch::Engine {
    // The library takes the ratio of output length to input length, so a tempo of 2 becomes 0.5.
    explicit Engine(double tempo)
        : band(kSampleRate, kChannels,
               RubberBand::RubberBandStretcher::OptionProcessOffline | RubberBand::RubberBandStretcher::OptionThreadingNever,
               1 / tempo) {
        band.setMaxProcessSize(kPieceFrames);
    }

    // One piece of the interleaved source as the stretcher takes it: a row per channel.
    const float* const* rows(const std::int16_t* from, std::size_t frames) {
        // The rows live in `channels`, which drain() resizes and overwrites too, so they hold only
        // until the next call of either.
        for (int c = 0; c < kChannels; ++c) {
            channels[c].resize(frames);
            for (std::size_t i = 0; i < frames; ++i)
                channels[c][i] = static_cast<float>(from[i * kChannels + c]) / kFullScale;
            pointers[c] = channels[c].data();
        }
        return pointers;
    }
    // Takes what the stretcher has ready into `result`, as interleaved 16-bit samples.
    void drain(PcmBuffer& result) {
        // The count is -1 once everything has been given out and 0 when more input is needed; both
        // end the loop.
        for (int ready = band.available(); ready > 0; ready = band.available()) {
            float* out[kChannels];
            for (int c = 0; c < kChannels; ++c) {
                channels[c].resize(static_cast<std::size_t>(ready));
                out[c] = channels[c].data();
            }
            const std::size_t got = band.retrieve(out, static_cast<std::size_t>(ready));
            // Stretching can push a peak past full scale: 40000 becomes 32767 here, where a bare
            // cast would wrap it to a negative value.
            for (std::size_t i = 0; i < got; ++i)
                for (int c = 0; c < kChannels; ++c)
                    result.samples.push_back(static_cast<std::int16_t>(
                        std::clamp(std::lround(out[c][i] * kFullScale), -32768L, 32767L)));
        }
    }

    RubberBand::RubberBandStretcher band;
    std::size_t nextFrame = 0;  // of the source, in the study and then in the stretch
    bool studied = false;
    std::vector<float> channels[kChannels];
    const float* pointers[kChannels] = {};
};

bool TimeStretch::Available() {
    return true;
}

#else

struct TimeStretch::Engine {};

bool TimeStretch::Available() {
    return false;
}

#endif

std::int64_t TimeStretch::FramesAt(std::int64_t frames, double tempo) {
    // Written as a negation so that a NaN tempo also leaves the length alone.
    if (!(tempo > 0) || tempo == 1 || !Available()) return frames;
    return std::llround(static_cast<double>(frames) / tempo);
}

TimeStretch::TimeStretch(std::shared_ptr<const PcmBuffer> source, double tempo)
    : source_(std::move(source)), tempo_(tempo), result_(std::make_shared<PcmBuffer>()) {
#ifdef LUMBRA_TIME_STRETCH
    // Lengths are compared, not tempos: 100 frames at 1.001 round back to 100, and an empty source
    // stays at 0, so neither needs an engine.
    if (FramesAt(static_cast<std::int64_t>(source_->frames()), tempo_) == static_cast<std::int64_t>(source_->frames()))
        return;
    engine_ = std::make_unique<Engine>(tempo_);
    engine_->band.setExpectedInputDuration(source_->frames());
    result_->samples.reserve(static_cast<std::size_t>(FramesAt(static_cast<std::int64_t>(source_->frames()), tempo_)) *
                             kChannels);
#endif
}

TimeStretch::~TimeStretch() = default;

bool TimeStretch::Step() {
    if (!engine_) return true;
#ifdef LUMBRA_TIME_STRETCH
    const std::size_t frames = source_->frames();
    Engine& e = *engine_;
    const std::size_t piece = std::min(kPieceFrames, frames - e.nextFrame);
    // A source of two and a half pieces takes three Steps to study and three to process; the sixth
    // returns true.
    const bool last = e.nextFrame + piece >= frames;
    const float* const* rows = e.rows(source_->samples.data() + e.nextFrame * kChannels, piece);
    if (!e.studied) {
        e.band.study(rows, piece, last);
        e.nextFrame = last ? 0 : e.nextFrame + piece;
        e.studied = last;
        return false;
    }
    e.band.process(rows, piece, last);
    e.nextFrame += piece;
    e.drain(*result_);
    return last;
#else
    return true;
#endif
}

std::shared_ptr<const PcmBuffer> TimeStretch::Take() {
    if (!engine_) return source_;
    // The stretch ends on a whole block of its own: cut it, or fill it with silence, to the
    // length the clip has said it has.
    result_->samples.resize(
        static_cast<std::size_t>(FramesAt(static_cast<std::int64_t>(source_->frames()), tempo_)) * kChannels, 0);
    return std::exchange(result_, nullptr);
}

std::shared_ptr<const PcmBuffer> TimeStretch::Whole(std::shared_ptr<const PcmBuffer> source, double tempo) {
    TimeStretch stretch(std::move(source), tempo);
    while (!stretch.Step()) {
    }
    return stretch.Take();
}

}  // namespace platform
