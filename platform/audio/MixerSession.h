#pragma once
// SDL_mixer opened in the mix's format (48 kHz stereo floats) on one SDL audio driver, closed
// with the object. SDL_mixer is process-wide: one session at a time.
#include <memory>
#include <string>

namespace platform {

class MixerSession {
public:
    // `driver` names an SDL audio driver ("dummy" discards all output); empty lets SDL choose
    // the sound card. Returns null, with the reason in `error`, when the driver or the buffer
    // size is refused.
    static std::unique_ptr<MixerSession> Open(const std::string& driver, int bufferFrames,
                                              std::string& error);
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

private:
    MixerSession() = default;
};

}  // namespace platform
