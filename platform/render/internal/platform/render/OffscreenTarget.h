#pragma once
// A software renderer on a 32-bit surface, for headless runs and screenshots. Needs no video
// subsystem and no display. The surface is opaque XRGB, the layout of a desktop window's surface,
// so that blending goes through the same SDL blitters as in the window and frames match exactly.
#include "platform/render/RenderTarget.h"

struct SDL_Surface;

namespace platform {

class OffscreenTarget final : public RenderTarget {
public:
    // Throws std::runtime_error when the surface or its renderer cannot be made.
    explicit OffscreenTarget(PixelSize size = {1280, 720});
    ~OffscreenTarget() override;

    SDL_Renderer* sdl() const override { return renderer_; }
    void Present() override;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
