#pragma once
// Reads an OGG or WAV file into the clips' format (see PcmBuffer.h). Which of the two a file is
// goes by its first bytes, not its name.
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
