#pragma once
// What the rounds' player bots share: a seeded plan for each note (tapped a little early or
// late, or left to fly past), a reaction time before pressing a button that has just appeared,
// and a free song picked from a song list.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PlayerBot {
public:
    struct Plan {
        platform::Ref<platform::Behaviour> note;
        float late = 0;  // seconds after the note reaches its check point; early when negative
        bool tap = true;
    };

    // How a tap's timing error is drawn: uniformly within timingError either way, or (as a
    // human's spreads) normally, with timingError the standard deviation.
    enum class Spread { Uniform, Normal };

    // The plan for a note, made on first sight from the seeded random source.
    Plan& PlanFor(platform::Behaviour& note, float hitRate, float timingError, Spread spread = Spread::Uniform);
    // Drops the plans of notes that have left the field.
    void ForgetGone();
    // The note a plan was made for on `object`, or nullptr when none was: a note seen before is
    // found again without looking through its object's components.
    platform::Behaviour* PlannedOn(const platform::GameObject& object) const;
    // Whether a note rising at `speed` has reached the height where a tap `late` seconds after
    // its crossing meets it.
    static bool Reached(float late, float noteHeight, float checkHeight, float speed);

    // The button once it has been shown for `reactionTime` seconds; nullptr before, or for none.
    platform::GameObject* PressWhenReady(platform::GameObject* button, float reactionTime);
    // A song entry's play button, picked at random among the unlocked entries of the list and
    // kept while the list is shown.
    platform::GameObject* FreeSong(platform::GameObject& songList);

    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Whether a tap on the button would reach it: nothing, such as an ad, lies over it.
    static bool Reaches(const platform::GameObject& button);
    // Whether a full-screen ad is open over the game.
    static bool AdOpen();
    // The open ad's close button once the ad is over as a player sees it (a video's countdown
    // has ended); nullptr while it runs or when none is open.
    static platform::GameObject* AdCloseWhenOver();

private:
    std::vector<Plan> plans_;
    platform::Ref<platform::GameObject> waitingFor_;
    float shownAt_ = 0;
    platform::Ref<platform::GameObject> song_;
};
