#pragma once
// What the notes of every round share: a note rises at constant speed from its start height to
// its end height, reports its miss to the live round when it gets there, and counts as passed
// when a lane judge finds it; the round's mode says what a pass and a miss do.
//
// A note goes by its launch instant, on the game's clock: at any instant it is where its speed
// has taken it since then, whatever the frame rate, so that a tap is judged against where the
// note was when the player tapped. It is drawn the player's visual offset further along.
#include <limits>

#include "game/shared/TypeNote.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

class RisingNote : public platform::Behaviour {
public:
    TypeNote typeNote = TypeNote::Left;
    float endValue = 0;
    float duration = 0;
    platform::Vec3 position;
    float changeValue = 0;
    // When the note leaves `position`; unset, it leaves at the start of its first frame.
    double launchTime = std::numeric_limits<double>::quiet_NaN();

    static auto fieldList() {
        using namespace platform::reflect;
        using N = RisingNote;
        return fields(field("typeNote", &N::typeNote), field("endValue", &N::endValue),
                      field("duration", &N::duration), field("position", &N::position),
                      field("changeValue", &N::changeValue), method("Pass", &N::Pass));
    }

    void Start() override;
    void Update() override;
    // Tells the live round, then removes the note.
    void Pass();
    // Whose note it is: player one's, but for player two's copies in the two-player round.
    virtual bool playerOne() const { return true; }

    // Where the note is at `instant` (before its launch, where it starts), by its logical
    // height: drawing aside, as its judge and its miss see it.
    float HeightAt(double instant) const;
    // When it is at `height`; its launch instant for a note that does not move.
    double InstantAt(float height) const;

private:
    float startHeight() const { return started_ ? startHeight_ : position.y; }
    float speed() const;

    bool started_ = false;
    float startHeight_ = 0;
};
