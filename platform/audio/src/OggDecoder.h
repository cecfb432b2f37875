#pragma once
// Ogg Vorbis into the clips' format, a few KB at a time, with no copy of the whole file.
#include <SDL2/SDL_rwops.h>

#include "platform/audio/ClipDecoder.h"

namespace platform {

// Reads `source` from its current position; the caller closes it.
DecodedClip DecodeOgg(SDL_RWops* source);

}  // namespace platform
