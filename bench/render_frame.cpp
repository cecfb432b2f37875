// Frame time drawn offscreen at 1280 x 720: the demo scene as shipped, with every module it
// plays with (audio on the null backend, 2D physics, the interface), and 1,000 sprites. A run
// that logs an error measures the error instead, so any error stops the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Tovi/Audio/Audio.h"
#include "game/Registration.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/src/ImageAssets.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/src/Components.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/UiModule.h"

namespace {

void addRenderer(platform::Engine& engine) {
    engine.AddModule(std::make_shared<platform::RenderModule>(
        engine, std::make_unique<platform::OffscreenTarget>(platform::PixelSize{1280, 720})));
}

// The first error logged, kept off standard error.
struct Errors {
    // The listener captures this object's address, so the object must stay where it is until its
    // destructor takes the listener away.
    Errors() {
        platform::Log::quiet(true);
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            // Later errors are ignored, since the first is often the cause of the rest. The text
            // is copied into the string, as the view belongs to the caller.
            if (level == platform::LogLevel::Error && first.empty()) first = text;
        });
    }
    ~Errors() {
        // Removed before the string it writes to is gone. Logging is then switched back on for
        // whatever runs next.
        platform::Log::listener({});
        platform::Log::quiet(false);
    }
    std::string first;
};

void DemoScene(benchmark::State& state) {
    // Comes before the engine, so it is destroyed after it and still catches errors logged while
    // the engine shuts down. It also hears everything logged during loading.
    Errors errors;
    platform::DataDirectory::path(std::filesystem::temp_directory_path() / "lumbra-bench-render");
    platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    // Component and game types are registered before the scene that uses them is loaded.
    platform::RegisterComponents();
    RegisterGameTypes();
    platform::Engine engine;
    platform::SceneLoader::Install(engine);
    engine.AddModule(
        std::make_shared<platform::AudioModule>(engine, platform::AudioSettings{.output = platform::AudioOutput::Null}));
    engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
    addRenderer(engine);
    engine.AddModule(std::make_shared<platform::UiModule>(engine));
    // Returns without entering the timed loop, which a skipped benchmark is allowed to do.
    if (!engine.scenes().LoadNow("Demo")) {
        state.SkipWithError("the Demo scene cannot be loaded");
        return;
    }
    // The audio manager outlives an engine; each run's scene gives it that run's channels.
    if (!Tovi::Audio::soundEffect) Tovi::Audio::instance()->OnInitialized();
    // The first frame after loading is left out of the timing, so that one-off work does not weigh
    // on the average.
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    // Checked once, after the loop, so an error logged while loading or in any timed frame
    // replaces the result with its text.
    if (!errors.first.empty()) state.SkipWithError(errors.first.c_str());
}
BENCHMARK(DemoScene)->Unit(benchmark::kMillisecond);

void Sprites(benchmark::State& state) {
    platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    platform::Engine engine;
    addRenderer(engine);
    platform::GameObject::Create("Camera").AddComponent<platform::Camera>()->orthographicSize(5);
    const char* arrows[] = {"sprites/arrow_left.png", "sprites/arrow_up.png", "sprites/arrow_down.png",
                            "sprites/arrow_right.png"};
    // The images take turns: i % 4 gives each of the four arrows 250 of the 1,000 sprites, and so
    // the frame mixes textures rather than repeating one.
    for (int i = 0; i < state.range(0); ++i) {
        auto& object = platform::GameObject::Create("Sprite");
        // Positions are drawn at random within 8 units of the centre across and 4.5 up or down, so
        // the sprites overlap in places.
        object.transform().position(
            {platform::Random::Range(-8.0f, 8.0f), platform::Random::Range(-4.5f, 4.5f), 0});
        object.transform().localScale({0.5f, 0.5f, 1});
        object.AddComponent<platform::SpriteRenderer>()->sprite(
            platform::ImageAssets::LoadSprite(platform::Resources::Path(arrows[i % 4]).string()));
    }
    // As in the demo scene, one frame is drawn before timing starts.
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(Sprites)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
