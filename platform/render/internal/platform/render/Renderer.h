#pragma once
// The engine's drawing: images, sprites, rectangles, lines and text on one render target, with
// that target's uploaded textures and rendered labels. Positions are target pixels, y-down from the top
// left; world-space callers hand in a map from their space to pixels.
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/ImageStyle.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextStyle.h"
#include "platform/render/TextureUploads.h"

namespace platform {

class Renderer {
public:
    explicit Renderer(std::unique_ptr<RenderTarget> target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderTarget& target() const { return *target_; }
    PixelSize size() const { return target_->size(); }

    void Clear(Color color);
    // The sprite's region over the unit square, (0, 0) top left to (1, 1) bottom right, mapped to pixels.
    void DrawImage(const Sprite& sprite, const Affine2D& unitToPixels, const ImageStyle& style = {});
    // The sprite placed about its pivot; localToPixels takes its local units (y up) to pixels.
    void DrawSprite(const Sprite& sprite, const Affine2D& localToPixels, const ImageStyle& style = {},
                    bool flipX = false, bool flipY = false);
    void FillRect(ScreenRect rect, Color color);
    void DrawRect(ScreenRect rect, Color color);
    void DrawLine(Vec2 from, Vec2 to, Color color);
    void DrawText(std::string_view text, ScreenRect rect, const TextStyle& style);

    // Shows the frame; lets go of labels not drawn in it and of textures nobody holds.
    void Present();
    // How many labels have been rendered from scratch so far.
    std::size_t textRenders() const { return text_.renders(); }
    // This target's copies of the textures, and those waiting to be uploaded ahead.
    TextureUploads& textures() { return textures_; }

private:
    void drawColour(Color color);

    std::unique_ptr<RenderTarget> target_;
    TextureUploads textures_;
    TextCache text_;
};

}  // namespace platform
