#pragma once
// Runs a single-player run (see RoundController): spawns notes on a timer, counts passes and
// misses, advances weeks, ends the run after the fourth miss of an incomplete week, and plays
// each lane's sound with a pass.
#include <string>

#include "game/round/NoteLumbra.h"
#include "game/shared/LiveAs.h"
#include "game/shared/RoundController.h"
#include "game/shared/TypeNote.h"
#include "platform/reflect/Fields.h"

class GameControllerLumbra : public RoundController {
public:
    static inline const LiveAs<GameControllerLumbra, RoundController> Instance{};

    static constexpr int MaxNotesMiss = 4;
    platform::Ref<platform::GameObject> particleNextWeek;

    static auto fieldList() {
        using namespace platform::reflect;
        using G = GameControllerLumbra;
        return fields(RoundController::fieldList<NoteLumbra>(), field("notesMiss", &G::notesMiss),
                      field("particleNextWeek", &G::particleNextWeek));
    }

    GameControllerLumbra();

    int NotesMiss() const { return notesMiss; }
    void NotesMiss(int value);

    platform::Routine initNotes(int maxNote, float timeNextNote, float durationNote) override;
    void Miss(TypeNote typeNote);
    void CheckNextWeek(TypeNote typeNote);
    void CheckLose();
    // A pass counts and may complete the week; a miss counts and may lose the run.
    void NotePassed(const RisingNote& note) override;
    void NoteMissed(const RisingNote& note) override;

protected:
    const char* mode() const override;
    void resetCounts() override;
    void feelPass(bool playerOne, TypeNote lane) override;
};
