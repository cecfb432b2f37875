/*
 * Turns requests for images, rectangles, lines and text into DrawCommands that are either run at
 * once through SDL or, while keepFrames_ is set, collected in frame_. FinishFrame compares the
 * collected frame with the last one drawn and replays it only if something differs or it is
 * forced. Present then shows the target and lets the text and texture caches tidy up, so a caller
 * draws, calls FinishFrame, and calls Present only when that returned true.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FillShape.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// Clamping comes first, so a colour beyond 0..1 cannot wrap in the byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color toSdl(Color color) {
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_FRect toSdl(ScreenRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

// The caches take the SDL renderer from target_, so target_ has to be declared before them:
// members are initialised in declaration order, whatever the order here.
Renderer::Renderer(std::unique_ptr<RenderTarget> target)
    : target_(std::move(target)), textures_(target_->sdl()), text_(target_->sdl()) {}

Renderer::~Renderer() = default;

void Renderer::Clear(Color color) {
    DrawCommand clear;
    clear.color = color;
    draw(clear);
}

void Renderer::DrawImage(const Sprite& sprite, const Affine2D& unitToPixels, const ImageStyle& style) {
    if (!sprite.texture() || style.tint.a <= 0) return;
    DrawCommand image;
    image.kind = DrawCommand::Kind::Image;
    image.texture = sprite.texture();
    image.region = sprite.rect();
    image.unitToPixels = unitToPixels;
    image.style = style;
    draw(image);
}

void Renderer::DrawSprite(const Sprite& sprite, const Affine2D& localToPixels, const ImageStyle& style,
                          bool flipX, bool flipY) {
    // The rightmost transform acts first: unit square to the sprite's local space, then to pixels.
    DrawImage(sprite, localToPixels * sprite.UnitToLocal(flipX, flipY), style);
}

void Renderer::FillRect(ScreenRect rect, Color color) {
    drawRect(DrawCommand::Kind::FillRect, rect, color);
}

void Renderer::DrawRect(ScreenRect rect, Color color) {
    drawRect(DrawCommand::Kind::DrawRect, rect, color);
}

void Renderer::drawRect(DrawCommand::Kind kind, ScreenRect rect, Color color) {
    DrawCommand command;
    command.kind = kind;
    command.color = color;
    command.rect = rect;
    draw(command);
}

void Renderer::DrawLine(Vec2 from, Vec2 to, Color color) {
    DrawCommand line;
    line.kind = DrawCommand::Kind::Line;
    line.color = color;
    line.from = from;
    line.to = to;
    draw(line);
}

void Renderer::DrawText(std::string_view text, ScreenRect rect, const TextStyle& style) {
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.rect = rect;
    label.text = text;
    label.textStyle = style;
    draw(label);
}

void Renderer::draw(const DrawCommand& command) {
    if (keepFrames_) {
        frame_.push_back(command);
        return;
    }
    switch (command.kind) {
    case DrawCommand::Kind::Clear: {
        const SDL_Color c = toSdl(command.color);
        SDL_SetRenderDrawColor(target_->sdl(), c.r, c.g, c.b, c.a);
        SDL_RenderClear(target_->sdl());
        break;
    }
    case DrawCommand::Kind::Image:
        drawImage(command);
        break;
    case DrawCommand::Kind::FillRect: {
        drawColour(command.color);
        const SDL_FRect r = toSdl(command.rect);
        SDL_RenderFillRectF(target_->sdl(), &r);
        break;
    }
    case DrawCommand::Kind::DrawRect: {
        drawColour(command.color);
        const SDL_FRect r = toSdl(command.rect);
        SDL_RenderDrawRectF(target_->sdl(), &r);
        break;
    }
    case DrawCommand::Kind::Line:
        drawColour(command.color);
        SDL_RenderDrawLineF(target_->sdl(), command.from.x, command.from.y, command.to.x, command.to.y);
        break;
    case DrawCommand::Kind::Text:
        drawText(command);
        break;
    }
}

void Renderer::drawImage(const DrawCommand& image) {
    const Texture& texture = *image.texture;
    const FillShape shape = FillShape::Of(image.style.fill, image.style.fillAmount);
    // A fill that shows nothing returns before the texture is asked for.
    if (shape.indices.empty()) return;
    SDL_Texture* uploaded = textures_.Get(image.texture);
    if (!uploaded) return;
    const TextureRegion region = image.region;
    const float texWidth = static_cast<float>(texture.width()), texHeight = static_cast<float>(texture.height());
    const SDL_Color colour = toSdl(image.style.tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.points.size());
    // Each point's unit position picks both its pixel and its texel. A region at x 64, 32 wide, in
    // a 256-wide texture puts unit x 0.5 at (64 + 16) / 256 = 0.3125.
    for (const Vec2 unit : shape.points) {
        const Vec2 pixel = image.unitToPixels.Apply(unit);
        vertices.push_back(
            {{pixel.x, pixel.y},
             colour,
             {(static_cast<float>(region.x) + unit.x * static_cast<float>(region.width)) / texWidth,
              (static_cast<float>(region.y) + unit.y * static_cast<float>(region.height)) / texHeight}});
    }
    // The mode is stored on the texture, which sprites with other blends may share, so it is set
    // before each draw.
    SDL_SetTextureBlendMode(uploaded, toSdl(image.style.blend));
    SDL_RenderGeometry(target_->sdl(), uploaded, vertices.data(), static_cast<int>(vertices.size()),
                       shape.indices.data(), static_cast<int>(shape.indices.size()));
}

void Renderer::drawColour(Color color) {
    const SDL_Color c = toSdl(color);
    // Without blending SDL would write a translucent colour as it is instead of mixing it with
    // what lies beneath.
    SDL_SetRenderDrawBlendMode(target_->sdl(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_->sdl(), c.r, c.g, c.b, c.a);
}

void Renderer::drawText(const DrawCommand& command) {
    const TextStyle& style = command.textStyle;
    const TextCache::Label* label = text_.Get(style, command.text);
    if (!label) return;
    const float width = static_cast<float>(label->width), height = static_cast<float>(label->height);
    float x = command.rect.x, y = command.rect.y;
    // In a rect at x 100, 200 wide, a label 50 wide starts at 175 centred and at 250 on the right.
    // One wider than the rect is not shrunk and spills past it.
    if (style.horizontal == HorizontalAlignment::Centre) x += (command.rect.width - width) / 2;
    if (style.horizontal == HorizontalAlignment::Right) x += command.rect.width - width;
    if (style.vertical == VerticalAlignment::Middle) y += (command.rect.height - height) / 2;
    if (style.vertical == VerticalAlignment::Bottom) y += command.rect.height - height;
    // Whole pixels keep glyphs crisp.
    const SDL_FRect destination{std::round(x), std::round(y), width, height};
    const SDL_Color c = toSdl(style.color);
    // Colour and alpha stay on the label's texture between draws, so both are set each time.
    SDL_SetTextureColorMod(label->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(label->texture, c.a);
    SDL_RenderCopyF(target_->sdl(), label->texture, nullptr, &destination);
}

bool Renderer::FinishFrame(bool force) {
    if (!keepFrames_) return true;
    // The first frame is always drawn, since there is nothing shown to compare it with.
    const bool still = shownAny_ && !force && frame_ == shown_;
    if (!still) {
        // With the flag down, draw runs each command; left up, it would append to frame_ while
        // this loop walks it.
        keepFrames_ = false;
        for (const DrawCommand& command : frame_) draw(command);
        keepFrames_ = true;
        shown_.swap(frame_);
        shownAny_ = true;
    }
    frame_.clear();
    return !still;
}

// Looks at collected commands only, so it must be called before FinishFrame clears them; an image
// drawn many times is listed once.
std::vector<std::shared_ptr<const Texture>> Renderer::undecodedImages() const {
    std::vector<std::shared_ptr<const Texture>> found;
    for (const DrawCommand& command : frame_)
        if (command.kind == DrawCommand::Kind::Image && !command.texture->decoded() &&
            std::find(found.begin(), found.end(), command.texture) == found.end())
            found.push_back(command.texture);
    return found;
}

void Renderer::Present() {
    target_->Present();
    text_.EndFrame();
    textures_.DropUnused();
}

}  // namespace platform
