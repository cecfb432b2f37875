#pragma once
// Reads an OGG or WAV file into the mixer's format. Needs an open MixerSession, whose format
// SDL_mixer converts to.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/PcmBuffer.h"

namespace platform {

struct DecodedClip {
    std::shared_ptr<const PcmBuffer> pcm;  // empty when the file cannot be read
    std::string error;                     // why, when it cannot
};

DecodedClip DecodeClip(const std::filesystem::path& file);

}  // namespace platform
