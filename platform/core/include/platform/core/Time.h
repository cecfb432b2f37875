#pragma once
// The engine's clocks. Kept in double inside so that hours of play lose no precision; the
// game reads floats, as it asks for them.
#include <ctime>

namespace platform {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    // Real time the game has run: it stands still, like game time, while the application is
    // paused.
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double realtimeAsDouble();
    static float timeScale();
    // Kept within 0 to Clock::maximumTimeScale; not a number changes nothing.
    static void timeScale(float value);
    static float fixedDeltaTime();
    static long frameCount();
    // Local date and time of the wall clock.
    static std::tm now();
};

// The state behind Time, owned by the running engine.
struct Clock {
    static constexpr double fixedStep = 0.02;
    static constexpr double maximumDelta = 1.0 / 3.0;
    // The time scale lies from 0 to this; and fixed steps that fall further behind than this
    // many in one frame are dropped rather than caught up.
    static constexpr float maximumTimeScale = 100;
    static constexpr int maximumFixedSteps = 1000;
    // Frame steps are sums of doubles and delays are floats: 0.1 + 0.1 + 0.1 must satisfy a
    // delay of 0.3f. A microsecond is far below anything a player or a test can tell apart.
    static constexpr double tolerance = 1e-6;

    double time = 0;
    double realtime = 0;
    // Seconds since the run began, pauses included: what a script's times, --seconds and
    // screenshots go by.
    double runtime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    long frameCount = 0;

    // Moves both clocks by one frame of real time; the scaled step is capped as a long hitch
    // would otherwise let every timer in the game fire at once.
    void Advance(double realDelta);
    // A frame's worth of real time while the application is paused: only the run goes on.
    void Idle(double realDelta);
};

}  // namespace platform
