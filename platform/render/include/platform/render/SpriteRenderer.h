#pragma once
// Draws a sprite at its object's transform, tinted by its colour (times its material's colour)
// and mirrored about the pivot by flipX and flipY.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public RendererComponent {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<const Sprite> value) { sprite_ = std::move(value); }
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    bool flipX() const { return flipX_; }
    void flipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void flipY(bool value) { flipY_ = value; }

    void Draw(Renderer& renderer, const Affine2D& worldToPixels) override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(RendererComponent::fieldList(), field("sprite", &SpriteRenderer::sprite_),
                      field("color", &SpriteRenderer::color_), field("flipX", &SpriteRenderer::flipX_),
                      field("flipY", &SpriteRenderer::flipY_));
    }

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_{};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
