#pragma once
// The taps on the lanes that wait for their judge, and the lanes' rests. A frame's taps are
// judged after all of them have come in, in the order of their instants, those at one instant
// together; a lane whose tap found no note judges nothing for a rest after it, and every tap
// in the rest starts it again.
#include <array>
#include <vector>

#include "game/shared/TypeNote.h"

class LaneTaps {
public:
    LaneTaps() { EndRests(); }

    struct Tap {
        bool playerOne = true;
        TypeNote lane = TypeNote::Left;
        double instant = 0;
    };

    void Add(Tap tap) { waiting_.push_back(tap); }
    bool empty() const { return waiting_.empty(); }
    // The waiting taps in the order of their instants (those at one instant in the order they
    // came), grouped by instant; none wait afterwards.
    std::vector<std::vector<Tap>> TakeByInstant();

    // Whether the tap's lane is resting at its instant; a tap in a rest starts the rest again.
    bool Resting(const Tap& tap, double rest);
    // The tap found no note: its lane rests `rest` seconds from its instant.
    void Rest(const Tap& tap, double rest);
    // No lane rests any more, as at a week's start.
    void EndRests();

private:
    double& restEnd(const Tap& tap);

    std::vector<Tap> waiting_;
    // Per player and lane, the instant its rest ends.
    std::array<double, 8> restEnds_;
    bool anyRest_ = false;
};
