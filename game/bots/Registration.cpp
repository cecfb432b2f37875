/*
 * Registers four bot components with the reflection layer, each under a string equal to its class
 * name, so a lookup by that name needs RegisterBotTypes first.
 */
#include "game/bots/Registration.h"

#include "game/bots/Autoplay.h"
#include "game/bots/Autoplay2p.h"
#include "game/bots/CalibrationBot.h"
#include "game/bots/MenuAutoplay.h"
#include "platform/reflect/Register.h"

void RegisterBotTypes() {
    platform::reflect::RegisterComponent<Autoplay>("Autoplay");
    platform::reflect::RegisterComponent<Autoplay2p>("Autoplay2p");
    platform::reflect::RegisterComponent<CalibrationBot>("CalibrationBot");
    platform::reflect::RegisterComponent<MenuAutoplay>("MenuAutoplay");
}
