#include "game/round/NoteLumbra.h"

#include "game/round/GameControllerLumbra.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void NoteLumbra::Start() {
    transform().position(position);
    changeValue = endValue - position.y;
}

void NoteLumbra::Update() {
    if (position.y < endValue) {
        // In this order and in single precision; a stopped clock gives a step of 0.
        position.y += changeValue / (duration / platform::Time::deltaTime());
        transform().position(position);
    } else {
        GameControllerLumbra::Instance->Miss(typeNote);
        platform::Destroy(&gameObject());
    }
}

void NoteLumbra::Pass() {
    GameControllerLumbra& controller = *GameControllerLumbra::Instance;
    controller.NotesPass(controller.notesPass + 1);
    controller.CheckNextWeek(typeNote);
    platform::Destroy(&gameObject());
}
