/*
 * Draws images, shapes and text onto a render target through SDL, in pixel coordinates. An image
 * is a fill shape on the unit square: its points go through the transform to become pixel
 * positions and through the sprite's rect to become texture coordinates. Textures and labels come
 * from two caches, which Present tidies after showing the frame, so it belongs once at the end of
 * each frame's drawing.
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

Uint8 channel(float value) {
    // Clamped first so that the cast stays in range: 0.5 becomes 127.5 and rounds to 128, and 2.0
    // becomes 255.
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

// The caches are built from target_, so it has to be initialised before them and must not be null.
Renderer::Renderer(std::unique_ptr<RenderTarget> target)
    : target_(std::move(target)), textures_(target_->sdl()), text_(target_->sdl()) {}

Renderer::~Renderer() = default;

void Renderer::Clear(Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(target_->sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(target_->sdl());
}

void Renderer::DrawImage(const Sprite& sprite, const Affine2D& unitToPixels, const ImageStyle& style) {
    const Texture* texture = sprite.texture().get();
    // With no alpha, neither blend mode would change a pixel.
    if (!texture || style.tint.a <= 0) return;
    const FillShape shape = FillShape::Of(style.fill, style.fillAmount);
    if (shape.indices.empty()) return;
    SDL_Texture* uploaded = textures_.Get(sprite.texture());
    if (!uploaded) return;
    const TextureRegion region = sprite.rect();
    const float texWidth = static_cast<float>(texture->width()),
                texHeight = static_cast<float>(texture->height());
    const SDL_Color colour = toSdl(style.tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.points.size());
    // In a texture 128 wide, a region at x 64 with width 32 puts unit x 0.5 at (64 + 16) / 128 =
    // 0.625.
    for (const Vec2 unit : shape.points) {
        const Vec2 pixel = unitToPixels.Apply(unit);
        vertices.push_back(
            {{pixel.x, pixel.y},
             colour,
             {(static_cast<float>(region.x) + unit.x * static_cast<float>(region.width)) / texWidth,
              (static_cast<float>(region.y) + unit.y * static_cast<float>(region.height)) / texHeight}});
    }
    // The blend mode is kept on the texture, so it is set for each draw; otherwise the last
    // image's mode would carry over.
    SDL_SetTextureBlendMode(uploaded, toSdl(style.blend));
    SDL_RenderGeometry(target_->sdl(), uploaded, vertices.data(), static_cast<int>(vertices.size()),
                       shape.indices.data(), static_cast<int>(shape.indices.size()));
}

void Renderer::DrawSprite(const Sprite& sprite, const Affine2D& localToPixels, const ImageStyle& style,
                          bool flipX, bool flipY) {
    // The unit square is first placed in the sprite's local space, flips included, and then taken
    // to pixels.
    DrawImage(sprite, localToPixels * sprite.UnitToLocal(flipX, flipY), style);
}

void Renderer::drawColour(Color color) {
    const SDL_Color c = toSdl(color);
    // SDL ignores the alpha of shapes unless the renderer itself is set to blend.
    SDL_SetRenderDrawBlendMode(target_->sdl(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_->sdl(), c.r, c.g, c.b, c.a);
}

void Renderer::FillRect(ScreenRect rect, Color color) {
    drawColour(color);
    const SDL_FRect r = toSdl(rect);
    SDL_RenderFillRectF(target_->sdl(), &r);
}

void Renderer::DrawRect(ScreenRect rect, Color color) {
    drawColour(color);
    const SDL_FRect r = toSdl(rect);
    SDL_RenderDrawRectF(target_->sdl(), &r);
}

void Renderer::DrawLine(Vec2 from, Vec2 to, Color color) {
    drawColour(color);
    SDL_RenderDrawLineF(target_->sdl(), from.x, from.y, to.x, to.y);
}

void Renderer::DrawText(std::string_view text, ScreenRect rect, const TextStyle& style) {
    const TextCache::Label* label = text_.Get(style, text);
    if (!label) return;
    const float width = static_cast<float>(label->width), height = static_cast<float>(label->height);
    float x = rect.x, y = rect.y;
    // In a rect 100 wide, a label 40 wide moves by 30 when centred and by 60 when right aligned. A
    // label wider than the rect gets a negative shift and sticks out.
    if (style.horizontal == HorizontalAlignment::Centre) x += (rect.width - width) / 2;
    if (style.horizontal == HorizontalAlignment::Right) x += rect.width - width;
    if (style.vertical == VerticalAlignment::Middle) y += (rect.height - height) / 2;
    if (style.vertical == VerticalAlignment::Bottom) y += rect.height - height;
    // Whole pixels keep glyphs crisp.
    const SDL_FRect destination{std::round(x), std::round(y), width, height};
    const SDL_Color c = toSdl(style.color);
    // Labels are rendered in white, so this modulation gives them their colour and one cached
    // label serves any colour.
    SDL_SetTextureColorMod(label->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(label->texture, c.a);
    SDL_RenderCopyF(target_->sdl(), label->texture, nullptr, &destination);
}

void Renderer::Present() {
    target_->Present();
    // Unused textures go only after the present, when the draws queued with them have been carried
    // out.
    text_.EndFrame();
    textures_.DropUnused();
}

}  // namespace platform
