/*
 * Registers the render components and the material asset with the reflection system, pairing each
 * class with a string name; renaming a string changes the name that its type is registered under.
 */
#include "platform/render/RenderTypes.h"

#include "platform/reflect/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RegisterRenderTypes() {
    reflect::RegisterComponent<Camera>("Camera");
    reflect::RegisterComponent<SpriteRenderer>("SpriteRenderer");
    reflect::RegisterComponent<MeshRenderer>("MeshRenderer");
    reflect::RegisterComponent<ParticleSystem>("ParticleSystem");
    reflect::RegisterAsset<Material>("Material");
}

}  // namespace platform
