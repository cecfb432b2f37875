// The final mix's limiter, per 256-frame device buffer (5.3 ms of sound at 48 kHz): a mix that
// stays under the knee, one the limiter bends on every frame, and one that rises past the knee
// now and then, as lane sounds do over a song.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/Limiter.h"
#include "platform/audio/PcmBuffer.h"

namespace {

using platform::Limiter;

constexpr int kBuffer = 256;

// A second of a tone whose level is `level` times `swell` at its loudest.
std::vector<float> tone(float level, float swell) {
    std::vector<float> mix;
    for (int i = 0; i < platform::kSampleRate; ++i) {
        const float t = static_cast<float>(i) / platform::kSampleRate;
        const float gain = level * (1 + (swell - 1) * std::max(0.0f, std::sin(2 * 3.14159f * 4 * t)));
        const float x = gain * std::sin(2 * 3.14159f * 440 * t);
        mix.insert(mix.end(), {x, -x});
    }
    return mix;
}

void limit(benchmark::State& state, const std::vector<float>& source) {
    Limiter limiter;
    std::vector<float> buffer(kBuffer * platform::kChannels);
    std::size_t at = 0;
    for (auto _ : state) {
        std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(at), buffer.size(), buffer.begin());
        limiter.Process(buffer.data(), kBuffer);
        benchmark::DoNotOptimize(buffer.data());
        at = (at + buffer.size()) % (source.size() - buffer.size());
    }
    state.counters["buffer_ms"] = kBuffer * 1000.0 / platform::kSampleRate;
}

void UnderTheKnee(benchmark::State& state) {
    limit(state, tone(0.5f, 1));
}

void LimitedThroughout(benchmark::State& state) {
    limit(state, tone(2.5f, 1));
}

void PeaksNowAndThen(benchmark::State& state) {
    limit(state, tone(0.6f, 2.5f));
}

BENCHMARK(UnderTheKnee);
BENCHMARK(LimitedThroughout);
BENCHMARK(PeaksNowAndThen);

}  // namespace

BENCHMARK_MAIN();
