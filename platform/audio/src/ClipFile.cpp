/*
 * Opens a clip's file, tells its kind from the first four bytes and rewinds it, so that a decoder
 * reads from the start.
 */
#include "ClipFile.h"

#include <SDL2/SDL_error.h>

#include <cstring>

namespace platform {

OpenedClip OpenClipFile(const std::filesystem::path& file) {
    OpenedClip opened;
    opened.source.reset(SDL_RWFromFile(file.c_str(), "rb"));
    if (!opened.source) {
        opened.error = SDL_GetError();
        return opened;
    }
    char magic[4] = {};
    // A file under four bytes reads short and ends as neither kind.
    const std::size_t read = SDL_RWread(opened.source.get(), magic, 1, sizeof magic);
    if (SDL_RWseek(opened.source.get(), 0, RW_SEEK_SET) != 0) {
        opened.error = SDL_GetError();
    } else if (read == sizeof magic && std::memcmp(magic, "OggS", 4) == 0) {
        opened.format = ClipFormat::Ogg;
        return opened;
    } else if (read == sizeof magic && std::memcmp(magic, "RIFF", 4) == 0) {
        opened.format = ClipFormat::Wav;
        return opened;
    } else {
        opened.error = "not an OGG or WAV file";
    }
    // Closes the file, because callers take an empty source as the sign of failure.
    opened.source.reset();
    return opened;
}

}  // namespace platform
