// The single-player round's frame cost, headless with nothing drawn: the shipped round scene in
// play with 10, 100 and 1,000 notes rising on the field at a round's pace, without and with a tap
// on every lane each frame. So that none reaches the top, the notes go back to where they started
// once a lap (under a second of rising): that frame's extra work is spread over the lap's frames.
// A note rises from its launch instant, so a lap launches it again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Tovi/Audio/Audio.h"
#include "game/Registration.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/shared/Lanes.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Pointer.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/src/Components.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/UiModule.h"

namespace {

constexpr double frame = 1.0 / 60;
// Seconds a note takes from the bottom of the field to the top, about a first week's pace.
constexpr float travel = 3;

struct Round {
    // Drives the game as a player would: load the scene, press Play on the first song, then tap
    // the panel to begin. The steps between give each screen time to respond. The field is filled
    // last, because that needs the game running and its controller in place.
    explicit Round(int notes) {
        platform::DataDirectory::path(std::filesystem::temp_directory_path() / "lumbra-bench-round");
        platform::RegisterComponents();
        RegisterGameTypes();
        platform::Log::quiet(true);
        platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
        platform::AudioSettings audio;
        audio.output = platform::AudioOutput::Null;
        engine.AddModule(std::make_shared<platform::AudioModule>(engine, audio));
        engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
        engine.AddModule(std::make_shared<platform::UiModule>(engine));
        platform::SceneLoader::Install(engine);
        if (!engine.scenes().LoadNow("Round")) throw std::runtime_error("the Round scene cannot be loaded");
        if (!Tovi::Audio::soundEffect) Tovi::Audio::instance()->OnInitialized();
        step(1.5);
        // The result of Find is used unchecked, so these paths must match objects in the shipped
        // scene.
        platform::Pointer::Click(*engine.Find("UI/HomeScreen/SongList/01/Play"));
        step(0.5);
        platform::Pointer::Click(*engine.Find("UI/InGameScreen/TapToPlayPanel"));
        step(0.1);
        fill(notes);
    }

    // The spawner stopped and the field filled with notes spread over its lower part, rising at
    // the round's pace.
    void fill(int notes) {
        GameControllerLumbra& game = *GameControllerLumbra::Instance;
        game.gameState = GameControllerLumbra::GameState::PAUSE;
        step(2);
        for (platform::Transform* note : game.noteParent->transform().children())
            platform::Destroy(&note->gameObject());
        step(frame);
        const float bottom = game.noteParent->transform().position().y;
        const float top = game.borderTop->transform().position().y;
        constexpr float spread = 6;
        // A lap ends a little before the highest note would reach the top.
        lapFrames = static_cast<int>(0.9 * (top - bottom - spread) / (top - bottom) * travel / frame);
        if (lapFrames < 1) throw std::runtime_error("the field is too short for the notes' spread");
        for (int i = 0; i < notes; ++i) {
            platform::GameObject& copy = platform::Instantiate(*game.listNotes[static_cast<size_t>(i % 4)],
                                                               &game.noteParent->transform());
            auto* note = copy.GetComponent<NoteLumbra>();
            note->endValue = top;
            note->duration = travel;
            const float x =
                ForLane(note->typeNote, game.checkLeft, game.checkUp, game.checkDown, game.checkRight)
                    ->transform()
                    .position()
                    .x;
            note->position = {
                x, bottom + spread * static_cast<float>((i * 7919) % notes) / static_cast<float>(notes), 0};
            starts.emplace_back(note, note->position);
        }
        game.gameState = GameControllerLumbra::GameState::PLAYING;
        step(frame);
    }

    void step(double seconds) {
        // The small allowance absorbs rounding in the running sum, which could otherwise add a
        // frame: 0.1 s is 6 frames and step(frame) is exactly one. Zero or less runs none.
        for (double t = 0; t < seconds - 1e-9; t += frame) engine.Step(frame);
    }

    // One frame of the benchmark: the notes back at their starts once a lap.
    void frameOfLap() {
        if (++lapFrame == lapFrames) {
            lapFrame = 0;
            const double now = platform::Time::timeAsDouble();
            for (auto& [note, start] : starts)
                if (note) {
                    note->position = start;
                    note->launchTime = now;
                }
        }
        engine.Step(frame);
    }

    platform::Engine engine;
    // A tap passes the notes it meets, so the tapping cases thin out as they run.
    std::vector<std::pair<platform::Ref<NoteLumbra>, platform::Vec3>> starts;
    int lapFrames = 0, lapFrame = 0;

    // Notes that reached the top were missed and are gone: a field that empties measures nothing.
    size_t notesLeft() const {
        size_t left = 0;
        for (const auto& entry : starts) left += entry.first ? 1 : 0;
        return left;
    }
};

void RoundFrame(benchmark::State& state) {
    Round round(static_cast<int>(state.range(0)));
    for (auto _ : state) round.frameOfLap();
    if (round.notesLeft() != round.starts.size()) state.SkipWithError("notes reached the top of the field");
}
BENCHMARK(RoundFrame)->Arg(10)->Arg(100)->Arg(1000);

void RoundFrameTappingEveryLane(benchmark::State& state) {
    Round round(static_cast<int>(state.range(0)));
    GameControllerLumbra& game = *GameControllerLumbra::Instance;
    for (auto _ : state) {
        game.RaycastLeft();
        game.RaycastUp();
        game.RaycastDown();
        game.RaycastRight();
        round.frameOfLap();
    }
}
BENCHMARK(RoundFrameTappingEveryLane)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
