#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace platform {

Sprite::Sprite(std::shared_ptr<const Texture> texture, TextureRegion rect, float pixelsPerUnit, Vec2 pivot)
    : texture_(std::move(texture)), rect_(rect), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vec2 pivot)
    : Sprite(texture, TextureRegion{0, 0, texture->width(), texture->height()}, pixelsPerUnit, pivot) {}

Vec2 Sprite::size() const {
    return {static_cast<float>(rect_.width) / pixelsPerUnit_,
            static_cast<float>(rect_.height) / pixelsPerUnit_};
}

Affine2D Sprite::UnitToLocal(bool flipX, bool flipY) const {
    const Vec2 extent = size();
    // u right and v down from the top left; local x right and y up from the pivot.
    const Affine2D unitToLocal{extent.x, 0, 0, -extent.y, -pivot_.x * extent.x, (1 - pivot_.y) * extent.y};
    return Affine2D::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}) * unitToLocal;
}

}  // namespace platform
