/*
 * Draws its sprite, if it has one, at its transform, with colour and material combined into the
 * style.
 */
#include "platform/render/SpriteRenderer.h"

#include "MaterialStyle.h"
#include "platform/render/Renderer.h"

namespace platform {

void SpriteRenderer::Draw(Renderer& renderer, const Affine2D& worldToPixels) {
    if (!sprite_) return;
    renderer.DrawSprite(*sprite_, worldToPixels * LocalToWorld(transform()),
                        MaterialStyle(sharedMaterial().get(), color_), flipX_, flipY_);
}

}  // namespace platform
