#pragma once
// SDL_mixer opened in the mix's format (48 kHz stereo floats) on one SDL audio driver, closed
// with the object. SDL_mixer is process-wide: one session at a time.
#include <memory>
#include <string>

namespace platform {

class MixerSession {
public:
    // `driver` names an SDL audio driver ("dummy" discards all output); empty lets SDL choose
    // the sound card. Opens the device with `bufferFrames` frames per buffer or, when the device
    // refuses that size, with the smallest doubling of it up to `maxBufferFrames` that it takes.
    // A driver that reports no output device at all is tried once. Returns null, with the
    // reason in `error`, when the driver cannot start or nothing opens.
    static std::unique_ptr<MixerSession> Open(const std::string& driver, int bufferFrames, int maxBufferFrames,
                                              std::string& error);
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    int bufferFrames() const { return bufferFrames_; }
    // Why the device refused the size asked for; empty when it took it.
    const std::string& refused() const { return refused_; }

private:
    MixerSession(int bufferFrames, std::string refused)
        : bufferFrames_(bufferFrames), refused_(std::move(refused)) {}

    int bufferFrames_;
    std::string refused_;
};

}  // namespace platform
