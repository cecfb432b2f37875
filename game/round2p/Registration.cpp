/*
 * Ties the two-player controller, note and screens classes to strings that match their C++ class
 * names, with one call for each of them.
 */
#include "game/round2p/Registration.h"

#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "platform/reflect/Register.h"

void RegisterRound2pTypes() {
    platform::reflect::RegisterComponent<GameControllerLumbra2p>("GameControllerLumbra2p");
    platform::reflect::RegisterComponent<NoteLumbra2p>("NoteLumbra2p");
    platform::reflect::RegisterComponent<UIControllerLumbra2p>("UIControllerLumbra2p");
}
