#include "platform/core/PressInstant.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
thread_local std::optional<double> delivering;
}  // namespace

PressInstant::PressInstant(double instant) : previous_(delivering) {
    delivering = instant;
}

PressInstant::~PressInstant() {
    delivering = previous_;
}

std::optional<double> PressInstant::Given() {
    return delivering;
}

double PressInstant::Current() {
    return delivering.value_or(Time::timeAsDouble());
}

// The step's game time spreads evenly over its real time; a step whose real time was capped
// (Clock::maximumDelta) or scaled keeps that proportion.
double PressInstant::RealSecondsAgo(double realSeconds) {
    const Clock& clock = Engine::current().clock();
    if (!(clock.unscaledDeltaTime > 0)) return clock.time;
    const double share = std::clamp(realSeconds / clock.unscaledDeltaTime, 0.0, 1.0);
    return clock.time - clock.deltaTime * share;
}

}  // namespace platform
