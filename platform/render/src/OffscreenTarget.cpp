/*
 * Renders into a memory surface through SDL's software renderer, so it needs no window. The object
 * owns both, and construction either yields both or throws.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

OffscreenTarget::OffscreenTarget(PixelSize size) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_)
        throw std::runtime_error(std::string("render: cannot make an offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when the constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("render: cannot make an offscreen renderer: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// The surface keeps the frame; presenting only flushes the queued draw calls into it.
void OffscreenTarget::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
