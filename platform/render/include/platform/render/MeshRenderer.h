#pragma once
// Draws its material's main texture over the mesh's bounds: a quad of `size` world units
// (before the transform's scale) centred on the object.
#include "platform/core/Math.h"
#include "platform/render/RendererComponent.h"

namespace platform {

class MeshRenderer : public RendererComponent {
public:
    Vec2 size() const { return size_; }
    void size(Vec2 value) { size_ = value; }

    void Draw(Renderer& renderer, const Affine2D& worldToPixels) override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(RendererComponent::fieldList(), field("size", &MeshRenderer::size_));
    }

private:
    Vec2 size_{1, 1};
};

}  // namespace platform
