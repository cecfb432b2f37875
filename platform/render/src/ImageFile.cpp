#include "ImageFile.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace platform {

SDL_Surface* LoadImageFile(const std::string& path, std::string& error) {
    std::FILE* file = nullptr;
    try {
        const int fd = OpenRegularFile(path);
        file = ::fdopen(fd, "rb");
        if (!file) {
            error = std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
    } catch (const RegularFileError& e) {
        error = e.what();
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        error = SDL_GetError();
        std::fclose(file);
        return nullptr;
    }
    SDL_Surface* image = IMG_Load_RW(source, 1);
    if (!image) error = IMG_GetError();
    return image;
}

}  // namespace platform
