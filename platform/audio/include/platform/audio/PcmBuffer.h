#pragma once
// Decoded sound in the one format clips are kept in: 48 kHz stereo, interleaved signed 16-bit
// samples. Half the size of floats and as precise as our 16-bit sources; the mixer makes floats
// of them as it mixes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;
// The sample value that is 1.0, full scale, in the float mix.
inline constexpr float kFullScale = 32768.0f;

// How many frames a sound of `sourceFrames` at `rate` lasts at the clips' rate.
inline constexpr std::int64_t FramesAtClipRate(std::int64_t sourceFrames, int rate) {
    return (sourceFrames * kSampleRate + rate / 2) / rate;
}

struct PcmBuffer {
    std::vector<std::int16_t> samples;  // left, right, left, right...

    std::size_t frames() const { return samples.size() / kChannels; }
};

}  // namespace platform
