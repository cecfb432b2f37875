/*
 * Registers a component with the RenderModule while it is live, turns transforms into 2D maps and
 * decides whether a material is shared or the component's own.
 */
#include "platform/render/RendererComponent.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderModule.h"

namespace platform {

Affine2D LocalToWorld(const Transform& transform) {
    // Where the origin and the two unit points land defines the whole map; z is dropped.
    const Vec2 origin = transform.TransformPoint({0, 0, 0}).xy();
    const Vec2 xAxis = transform.TransformPoint({1, 0, 0}).xy() - origin;
    const Vec2 yAxis = transform.TransformPoint({0, 1, 0}).xy() - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

void RendererComponent::sortingOrder(int value) {
    if (value == sortingOrder_) return;
    sortingOrder_ = value;
    // RenderModule compares this counter to decide on a new sort, so setting an equal value leaves
    // it alone.
    ++sortingChanges_;
}

void RendererComponent::liveChanged(bool live) {
    RenderModule* render = gameObject().engine().module<RenderModule>();
    if (!render) return;
    if (live)
        render->Add(*this);
    else
        render->Remove(*this);
}

Material& RendererComponent::material() {
    // The first call swaps the shared material for a copy, so edits do not reach other renderers;
    // later calls return that same copy.
    if (!ownMaterial_) {
        material_ = material_ ? Material::CopyOf(*material_) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *material_;
}

void RendererComponent::sharedMaterial(std::shared_ptr<Material> value) {
    material_ = std::move(value);
    ownMaterial_ = false;
}

}  // namespace platform
