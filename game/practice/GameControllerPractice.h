#pragma once
// A practice round (see RoundController) on one player's lanes: the week of the table the player
// picks, at the speed picked (half, three quarters or the whole of the week's own pace: the notes'
// travel, their spacing and the song all slowed alike), over and over. Misses are counted and
// shown but never end the run; each time the week's notes are passed the run's results are
// shown, and Again plays the week once more, until the player leaves. Nothing of a practice run
// goes into the player's progress.
#include <array>
#include <string>

#include "game/round/NoteLumbra.h"
#include "game/shared/LiveAs.h"
#include "game/shared/RoundController.h"
#include "platform/reflect/Fields.h"

class GameControllerPractice : public RoundController {
public:
    static inline const LiveAs<GameControllerPractice, RoundController> Instance{};
    // The speeds a player can pick, slowest first.
    static constexpr std::array<float, 3> kSpeeds{0.5f, 0.75f, 1.0f};

    int practiceWeek = 0;  // 0-based index into listWeeks of the week practised
    float speed = 1;       // the week's pace and the song's, of their own
    platform::Ref<platform::GameObject> particleNextWeek;

    static auto fieldList() {
        using namespace platform::reflect;
        using G = GameControllerPractice;
        return fields(RoundController::fieldList<NoteLumbra>(), field("notesMiss", &G::notesMiss),
                      field("practiceWeek", &G::practiceWeek), field("speed", &G::speed),
                      field("particleNextWeek", &G::particleNextWeek));
    }

    GameControllerPractice();

    // The week, kept within the table; the speed, the nearest of kSpeeds.
    void PickWeek(int week);
    void PickSpeed(float value);
    // "Week 5 at 0.75x", numbered from 1 as the picker numbers them.
    std::string Choice() const;

    platform::Routine initNotes(int maxNote, float timeNextNote, float durationNote) override;
    void NotePassed(const RisingNote& note) override;
    void NoteMissed(const RisingNote& note) override;

protected:
    const char* mode() const override { return "practice"; }
    bool recordsRuns() const override { return false; }
    void resetCounts() override;
    void feelPass(bool playerOne, TypeNote lane) override;

private:
    void notesMissed(int value);
    void weekDone(TypeNote lane);
};
