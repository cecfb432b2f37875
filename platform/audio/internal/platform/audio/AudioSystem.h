#pragma once
// The process's audio: one mixer of voices, heard through the device backend or advanced by
// the null backend, and the thread that streams long clips. Main thread only.
#include <filesystem>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioStreamer.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

struct AudioSettings {
    static constexpr int kDefaultBufferFrames = 256;

    AudioOutput output = AudioOutput::Device;
    int bufferFrames = kDefaultBufferFrames;  // frames per device buffer; 256 is 5.3 ms at 48 kHz
};

class AudioSystem {
public:
    // Replaces any running backend. A device that cannot be opened leaves the null backend in
    // its place. Logs the buffer it plays with.
    static void Start(const AudioSettings& settings);
    static void Shutdown();
    static bool started();

    // Once per frame: what the frame started, paused or resumed takes effect on one sample, and
    // what went wrong on the streaming thread is logged.
    static void EndFrame();
    // Once per frame with the engine's real time step; only the null backend moves with it.
    static void Advance(double seconds);
    // While the application is paused nothing plays; afterwards everything goes on where it was.
    static void Pause(bool paused);

    static VoiceMixer& mixer();
    static AudioStreamer& streamer();
    // Clips still being decoded ahead of their first play (see AudioClip::Prepare).
    static std::size_t preparing() { return streamer().Pending(); }
    // Into the mixer's format; starts the null backend when nothing has been started yet.
    static DecodedClip Decode(const std::filesystem::path& file);

    // Null until started.
    static AudioOutput output();
    // 0 on the null backend.
    static int bufferFrames();
    static double bufferMilliseconds();
};

}  // namespace platform
