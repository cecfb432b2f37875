#pragma once
// The last step of the mix: a soft-knee limiter, so that no sample of the final mix ever reaches
// full scale however many sounds add up. Below the knee the mix passes untouched; above it every
// peak bends smoothly towards the ceiling and never past it. The gain falls at once when a peak
// comes, so there is no look-ahead and the mix keeps its timing to the sample, and comes back up
// over kReleaseSeconds. Both channels share one gain, so the stereo picture stays where it is.
// Output side only, one caller at a time.
namespace platform {

class Limiter {
public:
    static constexpr float kKnee = 0.8f;      // -2.5 dBFS
    static constexpr float kCeiling = 0.98f;  // -0.18 dBFS
    static constexpr double kReleaseSeconds = 0.05;

    // Interleaved stereo, in place.
    void Process(float* samples, int frames);
    void Reset() { gain_ = 1; }
    // The gain the last frame took: 1 when nothing was limited.
    float gain() const { return gain_; }

    // The level a peak of `level` is bent to: itself below the knee, under the ceiling above it.
    static float Shaped(float level);

private:
    float gain_ = 1;
};

}  // namespace platform
