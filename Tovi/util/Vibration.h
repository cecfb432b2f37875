#pragma once
// The device's vibrator, reached through the Java bridge. The player class, its activity and
// the vibrator service are looked up once, on first use, and kept for the life of the process.
// The desktop build talks to the bridge's simulated Android, which rumbles connected gamepads.
#include <cstdint>
#include <vector>

class Vibration {
public:
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
    // True wherever the bridge answers (Android, and the desktop's simulated Android); the
    // device is not asked.
    static bool HasVibrator();
    static void Cancel();

private:
    static bool isAndroid();
};
