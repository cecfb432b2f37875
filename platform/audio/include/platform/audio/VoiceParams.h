#pragma once
// How one voice sounds: its owner folds volume and mute into `gain` and sends new parameters
// whenever one of them changes.
#include <atomic>
#include <cstdint>
#include <memory>

namespace platform {

// A playing voice as the mixer names it.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// A gain shared by the voices of one mixer group; read by the mix at every buffer.
struct MixBus {
    std::atomic<float> gain{1.0f};
};

struct VoiceParams {
    float gain = 1.0f;
    float pan = 0.0f;    // -1 left only, 0 both, 1 right only
    float pitch = 1.0f;  // playback speed; 0 or less holds the position
    bool loop = false;
    std::shared_ptr<const MixBus> bus = nullptr;  // none: full gain
};

}  // namespace platform
