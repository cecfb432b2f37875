/*
 * Passes a note's outcome to the live controller; a pass takes a balance of 10 to 11 for player
 * one, to 9 for player two.
 */
#include "game/round2p/NoteLumbra2p.h"

#include "game/round2p/GameControllerLumbra2p.h"
#include "platform/core/Engine.h"

void NoteLumbra2p::missed() {
    GameControllerLumbra2p::Instance->Miss(isP1, typeNote);
}

void NoteLumbra2p::Pass() {
    GameControllerLumbra2p& controller = *GameControllerLumbra2p::Instance;
    controller.NotesPass(isP1 ? controller.notesPass + 1 : controller.notesPass - 1);
    platform::Destroy(&gameObject());
}
