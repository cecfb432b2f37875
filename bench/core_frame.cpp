// Frame loop costs: behaviours with an Update, and routines resumed on mixed waits.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace {

class Ticker : public platform::Behaviour {
public:
    void Update() override { ++ticks; }
    long ticks = 0;
};

// Never finishes: kind % 4 fixes which wait a routine repeats, so consecutive kinds spread evenly
// over the four. The counter is held by reference and must outlive the routine.
platform::Routine waiter(int kind, long& resumes) {
    for (;;) {
        ++resumes;
        switch (kind % 4) {
            case 0:
                co_await platform::NextFrame{};
                break;
            case 1:
                co_await platform::WaitForSeconds{0.05f};
                break;
            case 2:
                co_await platform::WaitForSecondsRealtime{0.1f};
                break;
            default:
                co_await platform::WaitForEndOfFrame{};
                break;
        }
    }
}

// Each iteration is 1,000 frames of 60 Hz.
void ObjectUpdates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Engine engine;
    for (int i = 0; i < count; ++i) platform::GameObject::Create("Ticker").AddComponent<Ticker>();
    // One frame before timing keeps first-frame work out of the measurement.
    engine.Step(1.0 / 60);
    for (auto _ : state)
        for (int frame = 0; frame < 1000; ++frame) engine.Step(1.0 / 60);
    // An inverted rate is elapsed time divided by the count. With 10,000 objects, one iteration
    // counts 10,000 * 1,000 = 10 million object frames.
    state.counters["ns_per_object_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count * 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ObjectUpdates)->Arg(10000)->Unit(benchmark::kMillisecond);

void RoutineResumes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Declared before the engine, so it is destroyed after the engine and the routines that write
    // to it.
    long resumes = 0;
    platform::Engine engine;
    auto* owner = platform::GameObject::Create("Owner").AddComponent<Ticker>();
    for (int i = 0; i < count; ++i) owner->StartCoroutine(waiter(i, resumes));
    // Drops any passes counted while the routines were being started.
    resumes = 0;
    for (auto _ : state)
        for (int frame = 0; frame < 1000; ++frame) engine.Step(1.0 / 60);
    // Divides by resumes counted, not by routines times frames, since a 0.05 s wait spans about
    // three frames at 60 Hz and a next-frame wait just one.
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoutineResumes)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
