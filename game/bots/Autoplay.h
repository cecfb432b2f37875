#pragma once
// Plays the single-player round as a player would, through the same buttons, when the run is
// started with autoplay (demos, headless runs): picks a free song, taps to play, taps a lane's
// button as each note crosses its check point (with a seeded hit rate and timing error, so
// misses and lost runs happen), goes on to the next week and restarts a lost run. At quit it
// prints one line on standard output with what it counted. Without autoplay it switches itself
// off.
#include <string>
#include <vector>

#include "game/bots/PlayerBot.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class Autoplay : public platform::Behaviour {
public:
    // What the run came to, counted from the round controller's state as it changed.
    struct Tally {
        int highestWeek = 0;  // 0-based, as the week label shows it
        int weeksPassed = 0;
        int notesPassed = 0;
        int notesMissed = 0;
        int runsLost = 0;
    };

    float hitRate = 0.9f;       // share of the notes tapped; the others fly past
    float timingError = 0.12f;  // seconds a tap may come early or late
    // Draws the timing error as a human's, normally with timingError as its standard deviation,
    // rather than uniformly within it (for measuring the difficulty of the week table).
    bool normalTiming = false;
    float reactionTime = 0.8f;  // seconds before pressing a button that has just appeared
    platform::Ref<platform::GameObject> nextWeek;
    platform::Ref<platform::GameObject> restart;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("hitRate", &Autoplay::hitRate), field("timingError", &Autoplay::timingError),
                      field("normalTiming", &Autoplay::normalTiming), field("reactionTime", &Autoplay::reactionTime),
                      field("nextWeek", &Autoplay::nextWeek), field("restart", &Autoplay::restart));
    }

    // "autoplay: 60.0 s, week 3 reached, 4 weeks passed, 143 notes passed, 12 missed, 1 run lost"
    std::string Summary() const;

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void observe();
    void tapLanes();
    // The button the player would press next outside play, or nullptr.
    platform::GameObject* shownButton();
    void click(platform::GameObject& button);

    Tally tally_;
    GameControllerLumbra::GameState lastState_ = GameControllerLumbra::GameState::START;
    int lastPass_ = 0;
    int lastMiss_ = 0;
    PlayerBot bot_;
};
