#pragma once
// Ogg Vorbis into the clips' format, a few KB at a time, with no copy of the whole file.
#include <SDL2/SDL_rwops.h>

#include <string>

#include "platform/audio/ClipDecoder.h"

namespace platform {

// Reads `source` from its current position; the caller closes it.
DecodedClip DecodeOgg(SDL_RWops* source);
// One line for one of vorbisfile's error codes ("not an Ogg Vorbis stream").
std::string DescribeVorbisError(long code);

}  // namespace platform
