#pragma once
// The sound card, through SDL_mixer: our mixer fills each device buffer from its music hook.
#include <SDL2/SDL_stdinc.h>

#include <memory>
#include <string>

#include "MixerSession.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

class DeviceBackend final : public AudioBackend {
public:
    // The largest buffer tried when the device refuses smaller ones.
    static constexpr int kMaxBufferFrames = 8192;

    // Opens the default device with `bufferFrames` frames per buffer, or with the smallest
    // doubling of it that the device accepts (saying so in the log). Null, with the reason in
    // `error`, when there is no device to open; a missing device is seen on the first try.
    static std::unique_ptr<DeviceBackend> Open(VoiceMixer& mixer, int bufferFrames, std::string& error);
    ~DeviceBackend() override;

    AudioOutput output() const override { return AudioOutput::Device; }
    int bufferFrames() const override { return bufferFrames_; }
    void Advance(double) override {}

private:
    DeviceBackend(std::unique_ptr<MixerSession> session, int bufferFrames);
    static void SDLCALL Fill(void* mixer, Uint8* stream, int bytes);

    std::unique_ptr<MixerSession> session_;
    int bufferFrames_;
};

}  // namespace platform
