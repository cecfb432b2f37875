/*
 * Chooses one button on each update and leaves the timing of the press to PlayerBot.
 */
#include "game/bots/MenuAutoplay.h"

#include "platform/core/Pointer.h"
#include "platform/runtime/RunOptions.h"

void MenuAutoplay::Start() {
    if (!platform::RunOptions().autoplay) enabled(false);
}

void MenuAutoplay::Update() {
    platform::GameObject* shown = nullptr;
    // While an ad still runs this gives null, which restarts the wait and keeps the buttons
    // beneath unpressed.
    if (PlayerBot::AdOpen())
        shown = PlayerBot::AdCloseWhenOver();
    else
        for (const platform::Ref<platform::GameObject>& button : buttons)
            if (PlayerBot::Shown(button)) {
                shown = button.get();
                break;
            }
    if (platform::GameObject* button = bot_.PressWhenReady(shown, reactionTime)) platform::Pointer::Click(*button);
}
