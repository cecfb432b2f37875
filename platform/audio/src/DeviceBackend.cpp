/*
 * Lets SDL_mixer's music hook draw sound from the VoiceMixer: for each device buffer SDL calls
 * Fill, which renders straight into it.
 */
#include "DeviceBackend.h"

#include <SDL2/SDL_mixer.h>

#include "platform/core/Log.h"

namespace platform {

std::unique_ptr<DeviceBackend> DeviceBackend::Open(VoiceMixer& mixer, int bufferFrames, std::string& error) {
    auto session = MixerSession::Open("", bufferFrames, kMaxBufferFrames, error);
    if (!session) return nullptr;
    const int frames = session->bufferFrames();
    if (frames != bufferFrames)
        Log::Warning("audio: the device refused " + std::to_string(bufferFrames) + " frames (" +
                     session->refused() + "), using " + std::to_string(frames));
    auto backend = std::unique_ptr<DeviceBackend>(new DeviceBackend(std::move(session), frames));
    // The hook keeps a bare pointer, so the mixer must outlive this backend.
    Mix_HookMusic(&DeviceBackend::Fill, &mixer);
    return backend;
}

DeviceBackend::DeviceBackend(std::unique_ptr<MixerSession> session, int bufferFrames)
    : session_(std::move(session)), bufferFrames_(bufferFrames) {}

DeviceBackend::~DeviceBackend() {
    // Unhooks before session_ is destroyed and closes the device.
    Mix_HookMusic(nullptr, nullptr);
}

void SDLCALL DeviceBackend::Fill(void* mixer, Uint8* stream, int bytes) {
    // Bytes become stereo float frames: 4096 / 8 = 512. The cast keeps the division in signed int.
    static_cast<VoiceMixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(sizeof(float) * kChannels));
}

}  // namespace platform
