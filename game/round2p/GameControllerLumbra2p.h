#pragma once
// Runs a two-player round on one device (see RoundController): spawns mirrored pairs of notes,
// one on each player's lanes, judges player two's lanes too, moves one shared balance towards
// the end of the player whose note was passed, rolls on from week to week without a stop, and
// ends the round when the balance reaches either end of the pass bar.
#include <string>

#include "game/round2p/NoteLumbra2p.h"
#include "game/shared/LiveAs.h"
#include "game/shared/RoundController.h"
#include "game/shared/TypeNote.h"
#include "platform/reflect/Fields.h"

class GameControllerLumbra2p : public RoundController {
public:
    static inline const LiveAs<GameControllerLumbra2p, RoundController> Instance{};

    // Player two's lanes; notesPass is the balance: player 1 wins at the bar's maximum, player 2 at 0.
    platform::Ref<platform::GameObject> checkLeft2, checkUp2, checkDown2, checkRight2;
    platform::Ref<platform::Animator> aniLeft2, aniUp2, aniDown2, aniRight2;
    platform::Ref<platform::Animator> resultCheckLeft2, resultCheckUp2, resultCheckDown2, resultCheckRight2;

    static auto fieldList() {
        using namespace platform::reflect;
        using G = GameControllerLumbra2p;
        return fields(
            RoundController::fieldList<NoteLumbra2p>(), field("checkLeft2", &G::checkLeft2),
            field("checkUp2", &G::checkUp2), field("checkDown2", &G::checkDown2),
            field("checkRight2", &G::checkRight2), field("aniLeft2", &G::aniLeft2), field("aniUp2", &G::aniUp2),
            field("aniDown2", &G::aniDown2), field("aniRight2", &G::aniRight2),
            field("resultCheckLeft2", &G::resultCheckLeft2), field("resultCheckUp2", &G::resultCheckUp2),
            field("resultCheckDown2", &G::resultCheckDown2), field("resultCheckRight2", &G::resultCheckRight2),
            method("RaycastLeft2", &G::RaycastLeft2), method("RaycastUp2", &G::RaycastUp2),
            method("RaycastDown2", &G::RaycastDown2), method("RaycastRight2", &G::RaycastRight2));
    }

    GameControllerLumbra2p();

    // The tracks are never paused in this round, so there is nothing to resume.
    void PlayAudio() override;
    platform::Routine initNotes(int maxNote, float timeNextNote, float durationNote) override;
    void RaycastLeft2();
    void RaycastUp2();
    void RaycastDown2();
    void RaycastRight2();
    void Miss(bool isP1, TypeNote typeNote);
    void CheckWin();
    void Win();
    // The round won by player `winner` (1 or 2): counted into the player's progress.
    void Win(int winner);
    // A pass moves the balance towards the note's player; a miss only shows on its lane.
    void NotePassed(const RisingNote& note) override;
    void NoteMissed(const RisingNote& note) override;
    platform::GameObject& CheckPoint(bool playerOne, TypeNote lane) override { return checkPointOf(playerOne, lane); }

protected:
    const char* mode() const override;
    // Between the two players' lanes.
    platform::Vec3 burstPoint() const override;
    void resetCounts() override;
    void passesChanged() override;
    void feelPass(bool playerOne, TypeNote lane) override;
    LaneParts partsOf(bool playerOne, TypeNote lane) override;

private:
    // The balance bar's maximum, as the scene authored it.
    int maxBalance() const;
    void spawnNote(const platform::GameObject& original, bool isP1, float durationNote);
    platform::GameObject& checkPointOf(bool isP1, TypeNote lane);
};
