#include "ClipFile.h"

#include <SDL2/SDL_error.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace platform {

OpenedClip OpenClipFile(const std::filesystem::path& file) {
    OpenedClip opened;
    // Only a regular file: a FIFO in a song's place would hold the game until a writer came.
    std::FILE* stream = nullptr;
    try {
        const int fd = OpenRegularFile(file);
        stream = ::fdopen(fd, "rb");
        if (!stream) {
            opened.error = std::strerror(errno);
            ::close(fd);
            return opened;
        }
    } catch (const RegularFileError& e) {
        // In the words SDL uses for a file it cannot open.
        opened.error = e.kind() == RegularFileError::Kind::CannotOpen ? "Couldn't open " + file.string() : e.what();
        return opened;
    }
    opened.source.reset(SDL_RWFromFP(stream, SDL_TRUE));
    if (!opened.source) {
        opened.error = SDL_GetError();
        std::fclose(stream);
        return opened;
    }
    char magic[4] = {};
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
    opened.source.reset();
    return opened;
}

}  // namespace platform
