/*
 * Reports a note's outcome to the live controller; a pass is counted before CheckNextWeek, so that
 * check sees the new count.
 */
#include "game/round/NoteLumbra.h"

#include "game/round/GameControllerLumbra.h"
#include "platform/core/Engine.h"

void NoteLumbra::missed() {
    GameControllerLumbra::Instance->Miss(typeNote);
}

void NoteLumbra::Pass() {
    GameControllerLumbra& controller = *GameControllerLumbra::Instance;
    controller.NotesPass(controller.notesPass + 1);
    controller.CheckNextWeek(typeNote);
    platform::Destroy(&gameObject());
}
