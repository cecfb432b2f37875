/*
 * Tells handlers when a press happened while they run. Each PressInstant saves the thread's
 * current delivery, puts its own in place and restores the saved one when destroyed, so instances
 * nest and must end in reverse order. With no delivery the Current functions fall back to Time.
 */
#include "platform/core/PressInstant.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

thread_local std::optional<PressInstant::Delivery> PressInstant::delivering_;

PressInstant::PressInstant(double instant) : previous_(delivering_) {
    delivering_ = Delivery{instant, std::nullopt};
}

PressInstant::PressInstant(RealAge age) : previous_(delivering_) {
    const Clock& clock = Engine::current().clock();
    // Limited to the length of the last step, so the press cannot fall before that step began.
    const double ago = clock.unscaledDeltaTime > 0 ? std::clamp(age.seconds, 0.0, clock.unscaledDeltaTime) : 0;
    delivering_ = Delivery{RealSecondsAgo(age.seconds), clock.realtime - ago};
}

PressInstant::~PressInstant() {
    delivering_ = previous_;
}

std::optional<double> PressInstant::Given() {
    if (!delivering_) return std::nullopt;
    return delivering_->instant;
}

double PressInstant::Current() {
    return delivering_ ? delivering_->instant : Time::timeAsDouble();
}

double PressInstant::CurrentRealtime() {
    if (delivering_ && delivering_->realtime) return *delivering_->realtime;
    return Time::realtimeAsDouble();
}

// The step's game time spreads evenly over its real time; a step whose real time was capped
// (Clock::maximumDelta) or scaled keeps that proportion.
double PressInstant::RealSecondsAgo(double realSeconds) {
    const Clock& clock = Engine::current().clock();
    if (!(clock.unscaledDeltaTime > 0)) return clock.time;
    // If a step of 0.1 real seconds moved the game by 0.05, a press 0.04 seconds ago has a share
    // of 0.4 and lies 0.02 before clock.time.
    const double share = std::clamp(realSeconds / clock.unscaledDeltaTime, 0.0, 1.0);
    return clock.time - clock.deltaTime * share;
}

}  // namespace platform
