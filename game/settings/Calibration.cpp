/*
 * Places beats on an even grid and reduces the taps near them to one median.
 */
#include "game/settings/Calibration.h"

#include <algorithm>
#include <cmath>

int Calibration::beatsBy(double now) const {
    if (now < start_) return 0;
    // Beat 0 falls on start_ itself, hence the + 1; the 1e-9 keeps a quotient such as 2.9999999999
    // from losing a beat.
    return std::min(kBeats, static_cast<int>(std::floor((now - start_) / kInterval + 1e-9)) + 1);
}

void Calibration::Tap(double instant) {
    if (++taps_ <= kWarmUp) return;
    const int nearest = std::clamp(static_cast<int>(std::lround((instant - start_) / kInterval)), 0, kBeats - 1);
    const double off = instant - beat(nearest);
    if (std::abs(off) <= kWindow) counted_.push_back(off);
}

std::optional<int> Calibration::ResultMs() const {
    if (counted_.empty()) return std::nullopt;
    std::vector<double> sorted = counted_;
    std::ranges::sort(sorted);
    const size_t half = sorted.size() / 2;
    // An even count averages the middle two: 0.010 and 0.030 give 20 ms.
    const double median = sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
    return static_cast<int>(std::lround(median * 1000));
}
