#pragma once
// A flip-book on the main texture of its object's mesh renderer, through that renderer's own
// material, so that other meshes sharing the material keep their picture.
#include <memory>

#include "Tovi/util/SimpleAnimation.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Tovi {

class MeshAnimation : public SimpleAnimation {
public:
    static auto fieldList() { return SimpleAnimation::fieldList(); }

    platform::MeshRenderer& meshRenderer();

protected:
    void OnFrameChange() override;

private:
    platform::Material& Material();

    platform::Ref<platform::MeshRenderer> _meshRenderer;
    std::shared_ptr<platform::Material> _Material;
};

}  // namespace Tovi
