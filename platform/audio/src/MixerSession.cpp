#include "MixerSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <utility>

#include "platform/audio/PcmBuffer.h"

namespace platform {
namespace {

// Stopping SDL's audio waits for the driver's device-watching thread, a tenth of a second with
// ALSA: a driver that found no device to open is left running (it costs nothing) and stopped
// only when audio starts again, so that a machine without a sound card starts as fast as one
// with.
bool idleDriver = false;

}  // namespace

std::unique_ptr<MixerSession> MixerSession::Open(const std::string& driver, int bufferFrames,
                                                 int maxBufferFrames, std::string& error) {
    if (std::exchange(idleDriver, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // A named driver overrides SDL_AUDIODRIVER from the environment, so a silent run stays
    // silent; otherwise the environment's choice stands.
    if (driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::string firstError;
    for (int frames = bufferFrames;; frames *= 2) {
        // No allowed changes: SDL converts to whatever the card wants, so the mix buffer is always
        // in our format and has exactly the frames asked for.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, frames, nullptr, 0) == 0)
            return std::unique_ptr<MixerSession>(new MixerSession(frames, firstError));
        if (firstError.empty()) firstError = Mix_GetError();
        // No device to refuse anything: a missing sound card is not worth a second try.
        if (SDL_GetNumAudioDevices(0) == 0 || frames >= maxBufferFrames) break;
    }
    error = firstError;
    idleDriver = true;
    return nullptr;
}

MixerSession::~MixerSession() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
