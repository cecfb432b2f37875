/*
 * Queues taps, hands them out grouped by instant, and keeps when each lane's rest ends. A judge
 * asks Resting first and calls Rest after an empty tap.
 */
#include "game/shared/LaneTaps.h"

#include <algorithm>
#include <limits>

std::vector<std::vector<LaneTaps::Tap>> LaneTaps::TakeByInstant() {
    std::vector<Tap> taps;
    taps.swap(waiting_);
    // Groups are built from neighbours, so sorting comes first: 2.0, 1.0, 2.0 gives {1.0} and
    // {2.0, 2.0}.
    std::ranges::stable_sort(taps, {}, &Tap::instant);
    std::vector<std::vector<Tap>> groups;
    for (const Tap& tap : taps) {
        if (groups.empty() || groups.back().front().instant != tap.instant) groups.emplace_back();
        groups.back().push_back(tap);
    }
    return groups;
}

double& LaneTaps::restEnd(const Tap& tap) {
    // Player two's slots follow player one's four, so lane values must lie in 0 to 3.
    return restEnds_[static_cast<size_t>(tap.playerOne ? 0 : 4) + static_cast<size_t>(tap.lane)];
}

bool LaneTaps::Resting(const Tap& tap, double rest) {
    if (!anyRest_) return false;
    double& end = restEnd(tap);
    if (tap.instant >= end) return false;
    end = tap.instant + rest;
    return true;
}

void LaneTaps::Rest(const Tap& tap, double rest) {
    if (!(rest > 0)) return;
    restEnd(tap) = tap.instant + rest;
    anyRest_ = true;
}

void LaneTaps::EndRests() {
    restEnds_.fill(-std::numeric_limits<double>::infinity());
    anyRest_ = false;
}
