#pragma once
// Where the mix goes: the sound card, or nowhere (headless runs and machines without one).
namespace platform {

enum class AudioOutput { Device, Null };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual AudioOutput output() const = 0;
    // Frames per device buffer; 0 when nothing is heard.
    virtual int bufferFrames() const = 0;
    // Moves playback on by seconds of the engine's simulated clock; a device keeps its own time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace platform
