#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/PcmBuffer.h"

namespace platform {
namespace {

// The share of the way back to full gain that each frame makes.
const float kRelease = static_cast<float>(1 - std::exp(-1.0 / (Limiter::kReleaseSeconds * kSampleRate)));

}  // namespace

float Limiter::Shaped(float level) {
    if (level <= kKnee) return level;
    // tanh leaves the knee at a slope of 1 and flattens out at the ceiling.
    constexpr float room = kCeiling - kKnee;
    return kKnee + room * std::tanh((level - kKnee) / room);
}

void Limiter::Process(float* samples, int frames) {
    float gain = gain_;
    for (int i = 0; i < frames; ++i) {
        float& left = samples[2 * i];
        float& right = samples[2 * i + 1];
        if (gain < 1) gain = std::min(1.0f, gain + (1 - gain) * kRelease);
        const float peak = std::max(std::fabs(left), std::fabs(right));
        if (peak * gain > kKnee) gain = std::min(gain, Shaped(peak) / peak);
        left = std::clamp(left * gain, -kCeiling, kCeiling);
        right = std::clamp(right * gain, -kCeiling, kCeiling);
    }
    gain_ = gain;
}

}  // namespace platform
