#pragma once
// Nothing is heard: playback moves with the engine's clock, so voices end and loops wrap just
// as on a device. Still opens SDL_mixer on SDL's silent driver, as clips decode through it.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixerSession.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

class NullBackend final : public AudioBackend {
public:
    explicit NullBackend(VoiceMixer& mixer);

    AudioOutput output() const override { return AudioOutput::Null; }
    int bufferFrames() const override { return 0; }
    void Advance(double seconds) override;

private:
    VoiceMixer& mixer_;
    std::unique_ptr<MixerSession> decoding_;
    double seconds_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace platform
