/*
 * Ties each of the round's three component classes to a string that matches its C++ class name,
 * with one call per class.
 */
#include "game/round/Registration.h"

#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/round/UIControllerLumbra.h"
#include "platform/reflect/Register.h"

void RegisterRoundTypes() {
    platform::reflect::RegisterComponent<GameControllerLumbra>("GameControllerLumbra");
    platform::reflect::RegisterComponent<NoteLumbra>("NoteLumbra");
    platform::reflect::RegisterComponent<UIControllerLumbra>("UIControllerLumbra");
}
