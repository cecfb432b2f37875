/*
 * Binds the utility components and the pool asset to the text names that scene files use for them,
 * in one run of registration calls.
 */
#include "Tovi/util/UtilTypes.h"

#include "Tovi/util/AspectRaito.h"
#include "Tovi/util/CameraAspect3D.h"
#include "Tovi/util/ClearObject.h"
#include "Tovi/util/CloseButton.h"
#include "Tovi/util/HealthManager.h"
#include "Tovi/util/ImageAnimation.h"
#include "Tovi/util/MeshAnimation.h"
#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "Tovi/util/PressButton.h"
#include "Tovi/util/Scheduler.h"
#include "Tovi/util/SpriteAnimation.h"
#include "platform/audio/AudioCodecs.h"
#include "platform/reflect/Register.h"
#include "platform/render/ImageCodecs.h"
#include "platform/render/MaterialCodec.h"

namespace Tovi {

// The strings are separate from the C++ names, so renaming a class leaves existing scene files
// readable, while changing a string does not. The "Tovi." prefix can't be inferred from the
// namespace: PoolEvent lives in Tovi but is registered bare.
void RegisterUtilTypes() {
    platform::reflect::RegisterComponent<Scheduler>("Tovi.Scheduler");
    platform::reflect::RegisterComponent<ClearObject>("ClearObject");
    platform::reflect::RegisterComponent<UI::Button>("Tovi.UI.Button");
    platform::reflect::RegisterComponent<CloseButton>("CloseButton");
    platform::reflect::RegisterComponent<AspectRaito>("AspectRaito");
    platform::reflect::RegisterComponent<CameraAspect3D>("CameraAspect3D");
    // Pool is registered as an asset, not a component; PoolManager is the component whose Awake
    // calls Pool::Init.
    platform::reflect::RegisterAsset<Pool>("Tovi.Pool");
    platform::reflect::RegisterComponent<PoolManager>("Tovi.PoolManager");
    platform::reflect::RegisterComponent<PoolEvent>("PoolEvent");
    // The base SimpleAnimation gets no entry because its pure virtual OnFrameChange makes it
    // abstract; SpriteAnimation passes on the base's field list.
    platform::reflect::RegisterComponent<SpriteAnimation>("Tovi.SpriteAnimation");
    platform::reflect::RegisterComponent<ImageAnimation>("Tovi.ImageAnimation");
    platform::reflect::RegisterComponent<MeshAnimation>("Tovi.MeshAnimation");
    platform::reflect::RegisterComponent<Health>("Tovi.Health");
    platform::reflect::RegisterComponent<HealthManager>("Tovi.HealthManager");
}

}  // namespace Tovi
