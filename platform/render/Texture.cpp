/*
 * Holds one SDL surface for the texture's whole life and frees it on destruction, which is why
 * copying is disabled.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

namespace platform {

Texture::Texture(SDL_Surface* pixels, std::string path) : pixels_(pixels), path_(std::move(path)) {}

Texture::~Texture() {
    SDL_FreeSurface(pixels_);
}

std::shared_ptr<Texture> Texture::Placeholder(std::string path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, placeholderSize, placeholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    // The colour is packed for this surface's own format, keeping the channel order right on
    // either endianness.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    return std::make_shared<Texture>(surface, std::move(path));
}

int Texture::width() const {
    return pixels_->w;
}
int Texture::height() const {
    return pixels_->h;
}

}  // namespace platform
