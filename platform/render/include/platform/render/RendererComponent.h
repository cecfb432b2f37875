#pragma once
// What the world pass draws: sprites, meshes and particles. Each has an enabled flag, a sorting
// order (lower first; equal orders keep hierarchy order) and a material shared with others
// until its own copy is asked for.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer;
class Transform;

// The transform's local space (units, y up) onto the world, parents included.
Affine2D LocalToWorld(const Transform& transform);

class RendererComponent : public Component {
public:
    bool enabled() const { return enabledFlag(); }
    void enabled(bool value) { enabledFlag(value); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value);
    // Counts the changes of any renderer's sorting order, for the draw order kept between frames.
    static std::uint64_t sortingChanges() { return sortingChanges_; }

    // This renderer's own material: made on first use as a copy of the shared one, so changing
    // it changes no other renderer.
    Material& material();
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void sharedMaterial(std::shared_ptr<Material> value);

    virtual void Draw(Renderer& renderer, const Affine2D& worldToPixels) = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("sortingOrder", &RendererComponent::sortingOrder_),
                      field("material", &RendererComponent::material_));
    }

protected:
    RendererComponent() = default;

private:
    void liveChanged(bool live) override;

    static inline std::uint64_t sortingChanges_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
};

}  // namespace platform
