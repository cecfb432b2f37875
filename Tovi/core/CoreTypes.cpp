/*
 * Registers the two configuration assets with the reflection under their full names, which include
 * the Tovi prefix.
 */
#include "Tovi/core/CoreTypes.h"

#include "Tovi/core/GameConfig.h"
#include "Tovi/core/MapConfig.h"
#include "platform/reflect/Register.h"
#include "platform/render/MaterialCodec.h"

namespace Tovi {

void RegisterCoreTypes() {
    platform::reflect::RegisterAsset<GameConfig>("Tovi.GameConfig");
    platform::reflect::RegisterAsset<MapConfig>("Tovi.MapConfig");
}

}  // namespace Tovi
