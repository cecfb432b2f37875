// Frame time drawn offscreen at 1280 x 720: the demo scene as shipped, and 1,000 sprites.
#include <benchmark/benchmark.h>

#include "game/Registration.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageAssets.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/Components.h"

namespace {

void addRenderer(platform::Engine& engine) {
    engine.AddModule(std::make_shared<platform::RenderModule>(
        engine, std::make_unique<platform::OffscreenTarget>(platform::PixelSize{1280, 720})));
}

void DemoScene(benchmark::State& state) {
    platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    platform::RegisterComponents();
    RegisterGameTypes();
    platform::Engine engine;
    platform::SceneLoader::Install(engine);
    addRenderer(engine);
    engine.scenes().LoadNow("Demo");
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(DemoScene)->Unit(benchmark::kMillisecond);

void Sprites(benchmark::State& state) {
    platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    platform::Engine engine;
    addRenderer(engine);
    platform::GameObject::Create("Camera").AddComponent<platform::Camera>()->orthographicSize(5);
    const char* arrows[] = {"sprites/arrow_left.png", "sprites/arrow_up.png", "sprites/arrow_down.png",
                            "sprites/arrow_right.png"};
    for (int i = 0; i < state.range(0); ++i) {
        auto& object = platform::GameObject::Create("Sprite");
        object.transform().position(
            {platform::Random::Range(-8.0f, 8.0f), platform::Random::Range(-4.5f, 4.5f), 0});
        object.transform().localScale({0.5f, 0.5f, 1});
        object.AddComponent<platform::SpriteRenderer>()->sprite(
            platform::ImageAssets::LoadSprite(platform::Resources::Path(arrows[i % 4]).string()));
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(Sprites)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
