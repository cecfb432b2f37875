// The main thread's part of saving a run's results as the run ends: the player's progress, as
// large as a thousand runs make it, takes one more run of 40 judged taps into its totals, bests,
// taps and history, and is handed to the store, plain and encrypted. What the store's worker
// does afterwards runs off the main thread and is not counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "TemporaryStore.h"
#include "Tovi/storage/Device.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/StorageTypes.h"
#include "game/progress/RunRecord.h"
#include "platform/storage/DataDirectory.h"

namespace {

FinishedRun aRun(int i) {
    FinishedRun run;
    run.song = i % 3 ? "01" : "own:My Song.ogg:4817215";
    run.title = "Sunrise Stroll";
    run.mode = "1p";
    run.results.weekReached = i % 10;
    run.results.weeksPassed = i % 10;
    run.results.secondsPlayed = 95.5;
    for (int tap = 0; tap < 40; ++tap) run.results.players[0].Pass(tap % 4 ? 1 : 2, static_cast<float>(tap % 17) - 8.5f);
    for (int miss = 0; miss < 4; ++miss) run.results.players[0].Miss();
    run.goodMs = 120;
    run.perfectMs = 50;
    return run;
}

// One data directory for the process, as the record is opened once per process.
class Store {
public:
    static Store& instance() {
        static Store store;
        return store;
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

private:
    Store() {
        platform::DataDirectory::path(store_.root());
        PlayerProgress& progress = PlayerProgress::instance();
        for (int i = 0; i < 1000; ++i) AddRun(progress, aRun(i));
    }

    TemporaryStore store_;
};

void SaveRunResults(benchmark::State& state, bool encrypt) {
    Store::instance();
    Tovi::Device::instance()->encrypt(encrypt);
    const PlayerProgress& progress = PlayerProgress::instance();
    const FinishedRun run = aRun(7);
    // The write itself runs on the store's worker: each iteration waits for it outside the timing,
    // so what is timed is the main thread's part alone.
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordRun(run));
        state.PauseTiming();
        Tovi::File::WaitForSaves();
        state.ResumeTiming();
    }
    state.counters["recordBytes"] = static_cast<double>(Tovi::RecordJson<PlayerProgress>::Text(progress).size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("SaveRunResults/plain", SaveRunResults, false)->UseRealTime();
    benchmark::RegisterBenchmark("SaveRunResults/encrypted", SaveRunResults, true)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
