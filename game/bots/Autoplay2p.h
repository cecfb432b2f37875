#pragma once
// Plays both sides of the two-player round through their buttons when the run is started with
// autoplay: picks a free song, taps to play, taps each player's lanes as their notes cross the
// check points (each side with its own seeded hit rate, so that rounds are won and lost) and
// plays again after a win. At quit it prints one line on standard output with what it counted.
// Without autoplay it switches itself off.
#include <string>

#include "game/bots/PlayerBot.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class Autoplay2p : public platform::Behaviour {
public:
    struct Tally {
        int highestWeek = 0;
        int passedByOne = 0;
        int passedByTwo = 0;
        int wonByOne = 0;
        int wonByTwo = 0;
    };

    float hitRate = 0.95f;  // player one's share of notes tapped
    float hitRate2 = 0.8f;  // player two's
    float timingError = 0.08f;
    float reactionTime = 0.8f;
    platform::Ref<platform::GameObject> restart;

    static auto fieldList() {
        using namespace platform::reflect;
        using A = Autoplay2p;
        return fields(field("hitRate", &A::hitRate), field("hitRate2", &A::hitRate2),
                      field("timingError", &A::timingError), field("reactionTime", &A::reactionTime),
                      field("restart", &A::restart));
    }

    // "autoplay: 600.0 s, week 4 reached, 9 rounds won (6 by player one, 3 by player two), 800 and
    // 650 notes passed"
    std::string Summary() const;

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void observe();
    void tapLanes();
    platform::GameObject* shownButton();
    void click(platform::GameObject& button);

    Tally tally_;
    GameControllerLumbra2p::GameState lastState_ = GameControllerLumbra2p::GameState::START;
    int lastBalance_ = -1;
    PlayerBot bot_;
};
