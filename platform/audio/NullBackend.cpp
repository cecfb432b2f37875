#include "platform/audio/NullBackend.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// The silent driver still runs a thread that sleeps a buffer's length between buffers, and
// closing waits for it: 512 frames wake it 94 times a second and close in about 20 ms.
constexpr int kSilentBufferFrames = 512;

}  // namespace

NullBackend::NullBackend(VoiceMixer& mixer) : mixer_(mixer) {
    std::string error;
    decoding_ = MixerSession::Open("dummy", kSilentBufferFrames, error);
    if (!decoding_) Log::Warning("audio: clips cannot be decoded without a mixer (" + error + ")");
}

void NullBackend::Advance(double seconds) {
    // Frames follow the total time rather than each step, so frame steps of 1/60 s lose nothing.
    seconds_ += seconds;
    const auto target = static_cast<std::int64_t>(std::llround(seconds_ * kSampleRate));
    if (target <= frames_) return;
    mixer_.Skip(static_cast<int>(target - frames_));
    frames_ = target;
}

}  // namespace platform
