#pragma once
// What a voice plays: samples decoded whole, a clip streamed as it plays, or, on the null
// backend where nothing is heard, a length and the samples to decode should anyone render the
// voice after all (a test listening in the device's place).
#include <memory>

#include "platform/audio/PcmBuffer.h"

namespace platform {

// Held by pointer only, so that a clip's header brings neither the stream's decoder nor the
// wrapped libraries to the game.
class ClipStream;

class PcmSource {
public:
    virtual ~PcmSource() = default;
    // The whole sound, decoded on the first call; empty when it cannot be.
    virtual std::shared_ptr<const PcmBuffer> Decode() = 0;
};

struct VoiceSound {
    std::shared_ptr<const PcmBuffer> pcm = nullptr;
    std::shared_ptr<ClipStream> stream = nullptr;
    double frames = 0;  // length
    std::shared_ptr<PcmSource> later = nullptr;  // decodes `pcm` when first rendered

    static VoiceSound Of(std::shared_ptr<const PcmBuffer> pcm) {
        const double frames = pcm ? static_cast<double>(pcm->frames()) : 0;
        return {.pcm = std::move(pcm), .frames = frames};
    }
};

}  // namespace platform
