#pragma once
// Plays a round of one player's lanes as a player would (see RoundBot), through the same buttons:
// picks a free song, taps to play, taps a lane's button as each note crosses its check point
// (with a seeded hit rate and timing error, so misses and lost runs happen), goes on to the next
// week and restarts a lost run.
#include <string>

#include "game/bots/RoundBot.h"
#include "platform/reflect/Fields.h"

class Autoplay : public RoundBot {
public:
    // What the run came to, counted from the round controller's state as it changed.
    struct Tally {
        int highestWeek = 0;  // 0-based, as the week label shows it
        int weeksPassed = 0;
        int notesPassed = 0;
        int notesMissed = 0;
        int runsLost = 0;
    };

    // Draws the timing error as a human's, normally with timingError as its standard deviation,
    // rather than uniformly within it (for measuring the difficulty of the week table).
    bool normalTiming = false;
    platform::Ref<platform::GameObject> nextWeek;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(RoundBot::fieldList(), field("normalTiming", &Autoplay::normalTiming),
                      field("nextWeek", &Autoplay::nextWeek));
    }

    Autoplay() : RoundBot(0.9f, 0.12f) {}

    // "autoplay: 60.0 s, week 3 reached, 4 weeks passed, 143 notes passed, 12 missed, 1 run lost"
    std::string Summary() const override;

protected:
    void observe() override;
    float hitRateOf(const RisingNote&) const override { return hitRate; }
    PlayerBot::Spread spread() const override;
    platform::GameObject* shownButton() override;

private:
    Tally tally_;
    RoundController::GameState lastState_ = RoundController::GameState::START;
    int lastPass_ = 0;
    int lastMiss_ = 0;
};
