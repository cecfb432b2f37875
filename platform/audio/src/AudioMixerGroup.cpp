#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>

namespace platform {

void AudioMixerGroup::volume(float value) {
    volume_ = std::max(value, 0.0f);
    bus_->gain.store(volume_, std::memory_order_relaxed);
}

std::shared_ptr<const MixBus> AudioMixerGroup::bus() const {
    // An authored volume is read into the field directly, past the setter.
    bus_->gain.store(volume_, std::memory_order_relaxed);
    return bus_;
}

}  // namespace platform
