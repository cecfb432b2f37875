#include "platform/render/MeshRenderer.h"

#include "MaterialStyle.h"
#include "platform/render/Renderer.h"

namespace platform {

void MeshRenderer::Draw(Renderer& renderer, const Affine2D& worldToPixels) {
    const Material* material = sharedMaterial().get();
    if (!material || !material->mainTexture()) return;
    const Sprite image(material->mainTexture());
    // The unit square, v down, onto the bounds, y up.
    const Affine2D unitToLocal{size_.x, 0, 0, -size_.y, -size_.x / 2, size_.y / 2};
    renderer.DrawImage(image, worldToPixels * LocalToWorld(transform()) * unitToLocal,
                       MaterialStyle(material, Color{}));
}

}  // namespace platform
