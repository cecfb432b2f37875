#pragma once
// Decoded sound in the one format the mixer plays: 48 kHz stereo, interleaved 32-bit floats.
#include <cstddef>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

struct PcmBuffer {
    std::vector<float> samples;  // left, right, left, right...

    std::size_t frames() const { return samples.size() / kChannels; }
};

}  // namespace platform
