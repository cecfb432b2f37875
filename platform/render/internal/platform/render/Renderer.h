#pragma once
// The engine's drawing: images, sprites, rectangles, lines and text on one render target, with
// that target's uploaded textures and rendered labels. Positions are target pixels, y-down from the top
// left; world-space callers hand in a map from their space to pixels. It draws at once, or, while
// it keeps frames, lists what a frame asks and draws it only when it differs from the last frame
// shown.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/DrawList.h"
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

    // Whether frames are kept: each drawing call then joins the frame's list, drawn by FinishFrame.
    void keepFrames(bool value) { keepFrames_ = value; }
    bool keepsFrames() const { return keepFrames_; }
    // Draws the frame's list, unless it asks exactly what the last frame shown did and `force` is
    // false; true when the frame is drawn and is to be shown. Always true when frames are not kept.
    bool FinishFrame(bool force);
    // The images of the frame kept so far whose pixels have never been decoded, once each.
    std::vector<std::shared_ptr<const Texture>> undecodedImages() const;

    // Shows the frame; lets go of labels not drawn in it and of textures nobody holds.
    void Present();
    // How many labels have been rendered from scratch so far.
    std::size_t textRenders() const { return text_.renders(); }
    // This target's copies of the textures, and those waiting to be uploaded ahead.
    TextureUploads& textures() { return textures_; }

private:
    void draw(const DrawCommand& command);
    void drawRect(DrawCommand::Kind kind, ScreenRect rect, Color color);
    void drawImage(const DrawCommand& image);
    void drawText(const DrawCommand& text);
    void drawColour(Color color);

    std::unique_ptr<RenderTarget> target_;
    TextureUploads textures_;
    TextCache text_;
    bool keepFrames_ = false;
    // The frame being asked, and the last one drawn (empty before the first).
    DrawList frame_, shown_;
    bool shownAny_ = false;
};

}  // namespace platform
