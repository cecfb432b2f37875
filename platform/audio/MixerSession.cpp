#include "platform/audio/MixerSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/audio/PcmBuffer.h"

namespace platform {

std::unique_ptr<MixerSession> MixerSession::Open(const std::string& driver, int bufferFrames,
                                                 std::string& error) {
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
    // No allowed changes: SDL converts to whatever the card wants, so the mix buffer is always in
    // our format and has exactly the frames asked for.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, bufferFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerSession>(new MixerSession);
}

MixerSession::~MixerSession() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
