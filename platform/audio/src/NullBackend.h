#pragma once
// Nothing is heard: playback moves with the engine's clock, so voices end and loops wrap just
// as on a device. Opens no audio device at all.
#include <cstdint>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

class NullBackend final : public AudioBackend {
public:
    explicit NullBackend(VoiceMixer& mixer) : mixer_(mixer) { mixer_.OutputOnMainThread(true); }
    ~NullBackend() override { mixer_.OutputOnMainThread(false); }
    NullBackend(const NullBackend&) = delete;
    NullBackend& operator=(const NullBackend&) = delete;

    AudioOutput output() const override { return AudioOutput::Null; }
    int bufferFrames() const override { return 0; }
    void Advance(double seconds) override;

private:
    VoiceMixer& mixer_;
    double seconds_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace platform
