#include "NullBackend.h"

#include <cmath>

namespace platform {

void NullBackend::Advance(double seconds) {
    // Frames follow the total time rather than each step, so frame steps of 1/60 s lose nothing.
    seconds_ += seconds;
    const auto target = static_cast<std::int64_t>(std::llround(seconds_ * kSampleRate));
    if (target <= frames_) return;
    mixer_.Skip(static_cast<int>(target - frames_));
    frames_ = target;
}

}  // namespace platform
