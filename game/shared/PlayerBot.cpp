/*
 * Makes an automatic player's choices: when to tap a note, when to press a button and which song
 * to take. Each choice is remembered between calls, so repeated polling does not draw it again.
 */
#include "game/shared/PlayerBot.h"

#include <algorithm>

#include "game/flow/SongItem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

PlayerBot::Plan& PlayerBot::PlanFor(platform::Behaviour& note, float hitRate, float timingError) {
    for (Plan& plan : plans_)
        if (plan.note == &note) return plan;
    // Drawn once per note; a fresh draw on every call would let a note meant to be skipped get
    // tapped in the end.
    const float late = platform::Random::Range(-timingError, timingError);
    const bool tap = platform::Random::Range(0.0f, 1.0f) < hitRate;
    return plans_.emplace_back(Plan{&note, late, tap});
}

void PlayerBot::ForgetGone() {
    std::erase_if(plans_,
                  [](const Plan& plan) { return !plan.note || plan.note->gameObject().destroying(); });
}

bool PlayerBot::Reached(const Plan& plan, float noteHeight, float checkHeight, float speed) {
    return noteHeight >= checkHeight + plan.late * speed;
}

platform::GameObject* PlayerBot::PressWhenReady(platform::GameObject* button, float reactionTime) {
    // A change of button, to null as well, restarts the clock, so even a reaction time of 0 needs
    // a second call.
    if (button != waitingFor_.get()) {
        waitingFor_ = button;
        shownAt_ = platform::Time::time();
        return nullptr;
    }
    if (!button || platform::Time::time() - shownAt_ < reactionTime) return nullptr;
    waitingFor_ = nullptr;
    return button;
}

platform::GameObject* PlayerBot::FreeSong(platform::GameObject& songList) {
    if (Shown(song_)) return song_.get();
    std::vector<platform::GameObject*> free;
    for (SongItem* item : songList.GetComponentsInChildren<SongItem>())
        if (item->Play && item->Play->gameObject().activeInHierarchy())
            free.push_back(&item->Play->gameObject());
    if (free.empty()) return nullptr;
    song_ = free[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
    return song_.get();
}
