#pragma once
// One calibration run: `beats` beats `interval` seconds apart from `start`, and the player's taps
// along with them. A tap counts against the beat nearest to it; the first `warmUp` taps are
// dropped while the player finds the beat, and so is any tap more than `window` seconds off its
// beat. The result is the median of what is left: how late (positive) or early the taps come.
#include <optional>
#include <vector>

class Calibration {
public:
    static constexpr int kBeats = 20;
    static constexpr double kInterval = 0.5;  // 120 beats a minute
    static constexpr int kWarmUp = 4;
    static constexpr double kWindow = 0.2;

    explicit Calibration(double start) : start_(start) {}

    double start() const { return start_; }
    double beat(int index) const { return start_ + index * kInterval; }
    // The beats that have come by `now`, 0 to kBeats.
    int beatsBy(double now) const;
    // After the last beat, once a late tap on it could still count.
    bool over(double now) const { return now > beat(kBeats - 1) + kWindow; }

    void Tap(double instant);
    int taps() const { return taps_; }
    // The taps that count so far, in seconds after their beats.
    const std::vector<double>& counted() const { return counted_; }
    // The median in whole milliseconds, or nullopt while no tap counts.
    std::optional<int> ResultMs() const;

private:
    double start_;
    int taps_ = 0;
    std::vector<double> counted_;
};
