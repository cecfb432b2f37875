// Whether the round would gain from pooling its notes: one frame of the shipped round scene on
// the home screen, alone, with a note copied from its template and destroyed, and with a note
// kept asleep and woken and put to sleep again, as a pool does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Tovi/Audio/Audio.h"
#include "game/Registration.h"
#include "game/round/GameControllerLumbra.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/src/Components.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/UiModule.h"

namespace {

constexpr double frame = 1.0 / 60;

// The loaded round that each benchmark here builds afresh before its timed loop. Types are
// registered and the content directory is set before the scene loads, and a scene that fails to
// load throws, so no benchmark times an empty engine.
struct Scene {
    Scene() {
        platform::DataDirectory::path(std::filesystem::temp_directory_path() / "lumbra-bench-notes");
        platform::RegisterComponents();
        RegisterGameTypes();
        platform::Log::quiet(true);
        platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
        platform::AudioSettings audio;
        // The null output lets the audio module run without a sound device.
        audio.output = platform::AudioOutput::Null;
        engine.AddModule(std::make_shared<platform::AudioModule>(engine, audio));
        engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
        engine.AddModule(std::make_shared<platform::UiModule>(engine));
        platform::SceneLoader::Install(engine);
        if (!engine.scenes().LoadNow("Round")) throw std::runtime_error("the Round scene cannot be loaded");
        if (!Tovi::Audio::soundEffect) Tovi::Audio::instance()->OnInitialized();
        // Ninety frames, 1.5 s of simulated time, let the scene settle before anything is timed.
        for (int i = 0; i < 90; ++i) engine.Step(frame);
    }
    // Valid only once the constructor has loaded the scene, as the pointer is not checked.
    GameControllerLumbra& game() { return *GameControllerLumbra::Instance; }
    platform::Engine engine;
};

// The baseline: what the other two benchmarks take beyond this is the cost of their note handling.
void FrameAlone(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Step(frame);
}
BENCHMARK(FrameAlone);

void FrameWithANoteCopiedAndDestroyed(benchmark::State& state) {
    Scene scene;
    platform::Transform& field = scene.game().noteParent->transform();
    const platform::GameObject& note = *scene.game().listNotes[0];
    for (auto _ : state) {
        // Destroyed in the iteration that made it, so copies are not kept from one iteration to
        // the next, and the step that follows is timed with whatever clearing up it does.
        platform::Destroy(&platform::Instantiate(note, &field));
        scene.engine.Step(frame);
    }
}
BENCHMARK(FrameWithANoteCopiedAndDestroyed);

void FrameWithANoteWokenAndPutToSleep(benchmark::State& state) {
    Scene scene;
    platform::GameObject& note =
        platform::Instantiate(*scene.game().listNotes[0], &scene.game().noteParent->transform());
    // Put to sleep before timing, so every iteration starts and ends with the note inactive.
    note.SetActive(false);
    for (auto _ : state) {
        // Both switches come before the step, so the note is asleep during the frame and only the
        // switching adds to the baseline. The single copy made above serves every iteration.
        note.SetActive(true);
        note.SetActive(false);
        scene.engine.Step(frame);
    }
}
BENCHMARK(FrameWithANoteWokenAndPutToSleep);

}  // namespace

BENCHMARK_MAIN();
