/*
 * Registers four component types with the reflection system, each under its own class name. The
 * strings are lookup keys, so renaming one breaks whatever refers to the component by that name.
 */
#include "game/shared/Registration.h"

#include "game/shared/BannerClearance.h"
#include "game/shared/CharacterIdle.h"
#include "game/shared/FieldEdge.h"
#include "game/shared/RoundPause.h"
#include "platform/reflect/Register.h"
#include "platform/render/ImageCodecs.h"

void RegisterSharedTypes() {
    platform::reflect::RegisterComponent<BannerClearance>("BannerClearance");
    platform::reflect::RegisterComponent<CharacterIdle>("CharacterIdle");
    platform::reflect::RegisterComponent<FieldEdge>("FieldEdge");
    platform::reflect::RegisterComponent<RoundPause>("RoundPause");
}
