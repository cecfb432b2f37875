#pragma once
// A sprite: a region of a texture with its size in world units (pixels per unit) and the pivot
// that its placement refers to, from (0, 0) at the bottom left to (1, 1) at the top right.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"

namespace platform {

class Texture;

struct TextureRegion {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const TextureRegion&) const = default;
};

// Pixels at each edge of a sprite that keep their size when an interface image stretches it:
// the corners stay as drawn, the edges stretch along one axis and the middle along both.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    static constexpr float defaultPixelsPerUnit = 100;
    static constexpr Vec2 defaultPivot{0.5f, 0.5f};

    Sprite(std::shared_ptr<const Texture> texture, TextureRegion rect,
           float pixelsPerUnit = defaultPixelsPerUnit, Vec2 pivot = defaultPivot);
    // The whole texture.
    explicit Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = defaultPixelsPerUnit,
                    Vec2 pivot = defaultPivot);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    TextureRegion rect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    SpriteBorder border() const { return border_; }
    void border(SpriteBorder value) { border_ = value; }
    // Width and height in world units.
    Vec2 size() const;

    // The image's unit square, (0, 0) top left to (1, 1) bottom right, onto local units around
    // the pivot, y up. A flip mirrors the sprite about its pivot.
    Affine2D UnitToLocal(bool flipX = false, bool flipY = false) const;

private:
    std::shared_ptr<const Texture> texture_;
    TextureRegion rect_;
    float pixelsPerUnit_;
    Vec2 pivot_;
    SpriteBorder border_;
};

}  // namespace platform
