#include "platform/render/RenderTypes.h"

#include "ImageAssets.h"
#include "platform/reflect/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageCodecs.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialCodec.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/AssetPreparation.h"
#include "platform/resources/Resources.h"

namespace platform {

void RegisterRenderTypes() {
    reflect::RegisterComponent<Camera>("Camera");
    reflect::RegisterComponent<SpriteRenderer>("SpriteRenderer");
    reflect::RegisterComponent<MeshRenderer>("MeshRenderer");
    reflect::RegisterComponent<ParticleSystem>("ParticleSystem");
    reflect::RegisterAsset<Material>("Material");
    // A scene's images are found while it loads, as its sprite fields will read them; the pixels
    // of those it shows at once are decoded and uploaded ahead, and the scene shows once they
    // are. The others wait until something draws them or asks for them ahead.
    AssetPreparation::Register(".png", [](const std::string& path, bool shown) -> std::shared_ptr<const void> {
        std::shared_ptr<const Sprite> sprite = ImageAssets::LoadSprite(Resources::Path(path).string());
        if (shown) ImageAssets::Want(sprite->texture());
        return sprite;
    });
}

}  // namespace platform
