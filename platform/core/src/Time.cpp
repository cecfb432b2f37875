/*
 * Advances the engine's clock and offers its values to game code. Clock does the arithmetic in
 * doubles, and the static Time functions read the clock of Engine::current(), most of them
 * narrowing to float. An engine must therefore be current when they are called, except for
 * fixedDeltaTime and now.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"

namespace platform {

void Clock::Advance(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    unscaledDeltaTime = realDelta;
    realtime += realDelta;
    runtime += realDelta;
    // Capped before scaling, so a long frame adds at most maximumDelta * timeScale to game time,
    // while realtime and runtime receive the full delta.
    deltaTime = std::min(realDelta, maximumDelta) * timeScale;
    time += deltaTime;
    fixedAccumulator += deltaTime;
    ++frameCount;
}

// Lets only runtime move on; time, realtime and frameCount keep their values.
void Clock::Idle(double realDelta) {
    runtime += std::max(0.0, realDelta);
    deltaTime = unscaledDeltaTime = 0;
}

namespace {
Clock& clock() {
    return Engine::current().clock();
}
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(clock().deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(clock().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(clock().time);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realtime);
}
double Time::timeAsDouble() {
    return clock().time;
}
double Time::realtimeAsDouble() {
    return clock().realtime;
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::timeScale(float value) {
    // NaN is the one value unequal to itself. It is ignored here because clamp would let it
    // through.
    if (value == value) clock().timeScale = std::clamp(value, 0.0f, Clock::maximumTimeScale);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Clock::fixedStep);
}
long Time::frameCount() {
    return clock().frameCount;
}

std::tm Time::now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace platform
