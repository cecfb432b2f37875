/*
 * Decides what a bot taps and when, leaving the tap itself to the caller. Each note gets one plan,
 * drawn at random on first sight and kept until ForgetGone drops it. Buttons go through
 * PressWhenReady, which remembers a single candidate and so must be asked repeatedly. Ads are
 * recognised by looking up their objects by path.
 */
#include "game/bots/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/flow/SongItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

// Box and Muller's transform of two uniform draws; the first is kept off 0 for the logarithm.
float normal(float deviation) {
    // u stays at or above about 0.000001, which also limits a draw to some 5.3 deviations.
    const float u = 1.0f - platform::Random::Range(0.0f, 0.999999f);
    const float v = platform::Random::value();
    return deviation * std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * std::numbers::pi_v<float> * v);
}

}  // namespace

// The reference points into the vector, so a later new plan or ForgetGone can invalidate it. For a
// known note the other arguments are ignored.
PlayerBot::Plan& PlayerBot::PlanFor(platform::Behaviour& note, float hitRate, float timingError, Spread spread) {
    for (Plan& plan : plans_)
        if (plan.note == &note) return plan;
    const float late =
        spread == Spread::Normal ? normal(timingError) : platform::Random::Range(-timingError, timingError);
    const bool tap = platform::Random::Range(0.0f, 1.0f) < hitRate;
    return plans_.emplace_back(Plan{&note, late, tap});
}

void PlayerBot::ForgetGone() {
    std::erase_if(plans_,
                  [](const Plan& plan) { return !plan.note || plan.note->gameObject().destroying(); });
}

platform::Behaviour* PlayerBot::PlannedOn(const platform::GameObject& object) const {
    for (const Plan& plan : plans_)
        if (platform::Behaviour* note = plan.note.get(); note && &note->gameObject() == &object) return note;
    return nullptr;
}

bool PlayerBot::Reached(float late, float noteHeight, float checkHeight, float speed) {
    // With the check at 2, a speed of 3 and 0.1 s late, the tap waits for height 2.3; 0.1 s early,
    // it comes at 1.7.
    return noteHeight >= checkHeight + late * speed;
}

platform::GameObject* PlayerBot::PressWhenReady(platform::GameObject* button, float reactionTime) {
    // A change of button only starts the clock, so even a reaction time of 0 takes a second call.
    if (button != waitingFor_.get()) {
        waitingFor_ = button;
        shownAt_ = platform::Time::time();
        return nullptr;
    }
    if (!button || platform::Time::time() - shownAt_ < reactionTime) return nullptr;
    // Forgets the button, so one that stays shown must wait the full time again.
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

namespace {

platform::GameObject* find(std::string_view path) {
    platform::Engine* engine = platform::Engine::currentOrNull();
    return engine ? engine->Find(path) : nullptr;
}

}  // namespace

bool PlayerBot::AdOpen() {
    return find("TestAds/AdScreen/AdCloseButton") != nullptr;
}

// A video says how many seconds it has left ("Video ends in 3 s", "Reward in 3 s").
platform::GameObject* PlayerBot::AdCloseWhenOver() {
    platform::GameObject* close = find("TestAds/AdScreen/AdCloseButton");
    if (!close) return nullptr;
    const platform::GameObject* status = find("TestAds/AdScreen/Status");
    const platform::Text* text = status ? status->GetComponent<platform::Text>() : nullptr;
    // Only a countdown holds the button back; without a status text the ad counts as over.
    if (text && text->text().ends_with(" s")) return nullptr;
    return close;
}

bool PlayerBot::Reaches(const platform::GameObject& button) {
    const platform::EventSystem* events = platform::EventSystem::current();
    // With no event system nothing can be found in the way, so the button counts as reachable.
    return !events || events->Reaches(button);
}
