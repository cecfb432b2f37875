#include "ImageFile.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <png.h>
#include <sys/mman.h>
#endif

#include "platform/core/RegularFile.h"

namespace platform {
namespace {

#ifndef __EMSCRIPTEN__
// The mark of a surface whose pixels are mapped for it alone.
char ownPixels;

std::size_t mappedSize(const SDL_Surface& image) {
    return static_cast<std::size_t>(image.pitch) * static_cast<std::size_t>(image.h);
}

// Decoded pixels live a few frames, until their upload: mapped for themselves, they never stay
// behind in the heap of the thread that decoded them. nullptr when the file is a PNG that libpng
// should not read (16 bits, another colour space than sRGB) or no PNG at all: SDL_image reads
// it from the start. `failed` says libpng read it and it is broken.
SDL_Surface* decodePng(std::FILE* file, std::string& error, bool& failed) {
    failed = false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    unsigned char signature[8];
    const bool isPng = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                       png_sig_cmp(signature, 0, sizeof signature) == 0;
    std::rewind(file);
    if (!isPng || !png_image_begin_read_from_stdio(&png, file)) {
        std::rewind(file);
        return nullptr;
    }
    if ((png.format & PNG_FORMAT_FLAG_LINEAR) != 0 || (png.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) != 0) {
        png_image_free(&png);
        std::rewind(file);
        return nullptr;
    }
    png.format = PNG_FORMAT_RGBA;
    const std::size_t bytes = PNG_IMAGE_SIZE(png);
    void* pixels = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    failed = true;
    if (pixels == MAP_FAILED) {
        error = std::strerror(errno);
        png_image_free(&png);
        return nullptr;
    }
    if (!png_image_finish_read(&png, nullptr, pixels, 0, nullptr)) {
        error = png.message;
        ::munmap(pixels, bytes);
        return nullptr;
    }
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(png.width), static_cast<int>(png.height), 32,
                                           static_cast<int>(PNG_IMAGE_ROW_STRIDE(png)), SDL_PIXELFORMAT_RGBA32);
    if (!image) {
        error = SDL_GetError();
        ::munmap(pixels, bytes);
        return nullptr;
    }
    image->userdata = &ownPixels;
    failed = false;
    return image;
}
#endif

}  // namespace

SDL_Surface* LoadRgbaImageFile(const std::string& path, std::string& error) {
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
#ifndef __EMSCRIPTEN__
    bool failed = false;
    SDL_Surface* decoded = decodePng(file, error, failed);
    if (decoded || failed) {
        std::fclose(file);
        return decoded;
    }
#endif
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        error = SDL_GetError();
        std::fclose(file);
        return nullptr;
    }
    SDL_Surface* image = IMG_Load_RW(source, 1);
    if (!image) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(image);
    if (!rgba) error = SDL_GetError();
    return rgba;
}

void FreeImage(SDL_Surface* image) {
#ifndef __EMSCRIPTEN__
    if (image && image->userdata == &ownPixels) ::munmap(image->pixels, mappedSize(*image));
#endif
    SDL_FreeSurface(image);
}

}  // namespace platform
