/*
 * Holds an image's pixels, either handed over in memory or decoded from a file when first needed.
 * Decode can do that work early on another thread, while pixels does it on demand; the mutex keeps
 * the two from decoding at once. ReleasePixels lets the memory go after an upload, and a later
 * call to pixels reads the file again.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "ImageFile.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

SDL_Surface* filled(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    return surface;
}

}  // namespace

// Takes ownership of the surface, which the destructor frees.
Texture::Texture(SDL_Surface* pixels, std::string path)
    : path_(std::move(path)), width_(pixels->w), height_(pixels->h), pixels_(pixels) {
    decoded_ = true;
}

Texture::Texture(std::string path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height), fromFile_(true) {}

Texture::~Texture() {
    FreeImage(pixels_);
}

std::shared_ptr<Texture> Texture::Placeholder(std::string path) {
    return std::make_shared<Texture>(filled(placeholderSize, placeholderSize), std::move(path));
}

SDL_Surface* Texture::pixels() const {
    std::lock_guard lock(mutex_);
    if (!pixels_) decode();
    // A failure is logged here, not while decoding, and the exchange empties it so that it is said
    // once.
    if (!error_.empty()) Log::Error(std::exchange(error_, {}));
    return pixels_;
}

void Texture::Decode() const {
    std::lock_guard lock(mutex_);
    // Once is enough ahead of drawing: pixels let go of after their upload are not wanted again.
    if (!decoded_.load(std::memory_order_relaxed)) decode();
}

void Texture::ReleasePixels() const {
    std::lock_guard lock(mutex_);
    // Pixels given in memory have no file to come back from, so they stay.
    if (!fromFile_ || !intact_) return;
    FreeImage(pixels_);
    pixels_ = nullptr;
}

bool Texture::decoded() const {
    return decoded_.load(std::memory_order_acquire);
}

// Callers must hold the mutex. It leaves a surface either way, magenta at the promised size on
// failure, and sets decoded_ last so that a reader without the lock sees finished work.
void Texture::decode() const {
    std::string reason;
    if (SDL_Surface* rgba = LoadRgbaImageFile(path_, reason)) {
        // The header promised its size; sprites were cut and laid out by it.
        if (rgba->w == width_ && rgba->h == height_) {
            pixels_ = rgba;
            intact_ = true;
            decoded_.store(true, std::memory_order_release);
            return;
        }
        reason = "its size changed since it was loaded";
        FreeImage(rgba);
    }
    error_ = "render: cannot load texture " + path_ + ": " + reason;
    pixels_ = filled(width_, height_);
    decoded_.store(true, std::memory_order_release);
}

}  // namespace platform
