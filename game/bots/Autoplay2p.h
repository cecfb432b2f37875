#pragma once
// Plays both sides of the two-player round through their buttons (see RoundBot): picks a free
// song, taps to play, taps each player's lanes as their notes cross the check points (each side
// with its own seeded hit rate, so that rounds are won and lost) and plays again after a win.
#include <string>

#include "game/bots/RoundBot.h"
#include "platform/reflect/Fields.h"

class Autoplay2p : public RoundBot {
public:
    struct Tally {
        int highestWeek = 0;
        int passedByOne = 0;
        int passedByTwo = 0;
        int wonByOne = 0;
        int wonByTwo = 0;
    };

    float hitRate2 = 0.8f;  // player two's share of notes tapped

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(RoundBot::fieldList(), field("hitRate2", &Autoplay2p::hitRate2));
    }

    Autoplay2p() : RoundBot(0.95f, 0.08f) {}

    // "autoplay: 600.0 s, week 4 reached, 9 rounds won (6 by player one, 3 by player two), 800 and
    // 650 notes passed"
    std::string Summary() const override;

    // Every pass is counted for its player as it is judged: two in one frame can leave the
    // balance where it was.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void observe() override;
    float hitRateOf(const RisingNote& note) const override;

private:
    Tally tally_;
    RoundController::GameState lastState_ = RoundController::GameState::START;
    Tovi::Multicast<const JudgedTap&>::Subscription passes_ = 0;
};
