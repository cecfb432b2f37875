#pragma once
// What the player bots of both rounds share, when the run is started with autoplay: each frame
// they read the round, tap the lanes as the notes cross their check points (each note's plan
// drawn from the seeded random source) and press the shown button of the screens once it has
// been shown for `reactionTime` seconds: restart on the end screen, tap to play, a free song on
// the home screen, and an open ad's Close once the ad is over (a video watched to its end). At quit they print one line on standard output with what they counted.
// Without autoplay they switch themselves off.
//
// A bot's tap happens at the instant its plan meant, then `latency` seconds later (a fixed
// reaction delay, which --bot-latency sets), and is delivered on the first frame after it.
#include <string>

#include "game/bots/PlayerBot.h"
#include "game/shared/RisingNote.h"
#include "game/shared/RoundController.h"
#include "game/shared/RoundScreens.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class RoundBot : public platform::Behaviour {
public:
    float hitRate;      // share of the notes tapped (player one's); the others fly past
    float timingError;  // seconds a tap may come early or late
    float reactionTime = 0.8f;  // seconds before pressing a button that has just appeared
    float latency = 0;          // seconds every tap on a lane comes after the bot meant it
    platform::Ref<platform::GameObject> restart;

    static auto fieldList() {
        using namespace platform::reflect;
        using B = RoundBot;
        return fields(field("hitRate", &B::hitRate), field("timingError", &B::timingError),
                      field("reactionTime", &B::reactionTime), field("latency", &B::latency),
                      field("restart", &B::restart));
    }

    virtual std::string Summary() const = 0;

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

protected:
    RoundBot(float hitRate, float timingError) : hitRate(hitRate), timingError(timingError) {}

    // The live round's controllers, or nullptr before they start.
    static RoundController* round() { return RoundController::Instance.get(); }
    static RoundScreens* screens() { return RoundScreens::Instance.get(); }
    // Reads what the round counts into the tally.
    virtual void observe() = 0;
    // The note's player's hit rate and how its timing error spreads.
    virtual float hitRateOf(const RisingNote& note) const = 0;
    virtual PlayerBot::Spread spread() const { return PlayerBot::Spread::Uniform; }
    // The button the player would press next outside play, or nullptr.
    virtual platform::GameObject* shownButton();

    PlayerBot bot_;

private:
    void tapLanes();
    void click(platform::GameObject& button);
};
