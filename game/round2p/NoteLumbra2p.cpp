#include "game/round2p/NoteLumbra2p.h"

#include "game/round2p/GameControllerLumbra2p.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void NoteLumbra2p::Start() {
    transform().position(position);
    changeValue = endValue - position.y;
}

void NoteLumbra2p::Update() {
    if (position.y < endValue) {
        // In this order and in single precision; a stopped clock gives a step of 0.
        position.y += changeValue / (duration / platform::Time::deltaTime());
        transform().position(position);
    } else {
        GameControllerLumbra2p::Instance->Miss(isP1, typeNote);
        platform::Destroy(&gameObject());
    }
}

void NoteLumbra2p::Pass() {
    GameControllerLumbra2p& controller = *GameControllerLumbra2p::Instance;
    controller.NotesPass(isP1 ? controller.notesPass + 1 : controller.notesPass - 1);
    platform::Destroy(&gameObject());
}
