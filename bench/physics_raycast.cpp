// 2D ray cast costs with 10, 100 and 1,000 note-sized boxes on four lanes: with nothing moved
// since the last cast, and with every box moved before each cast as rising notes are.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/physics2d/src/BoxCollider2D.h"

namespace {

constexpr float laneX[] = {-3, -1, 1, 3};
constexpr float fieldHeight = 20;

struct Field {
    explicit Field(int count) {
        engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
        for (int i = 0; i < count; ++i) {
            platform::GameObject& note = platform::GameObject::Create("Note");
            const float height =
                fieldHeight * static_cast<float>((i * 7919) % count) / static_cast<float>(count);
            note.transform().position({laneX[i % 4], height - fieldHeight / 2, 0});
            note.AddComponent<platform::BoxCollider2D>()->size({1, 1});
            notes.push_back(&note.transform());
        }
    }

    // A lane's ray at one of many heights, so that casts meet a note about half the time.
    static platform::RaycastHit2D Cast(long i) {
        const float y = fieldHeight * static_cast<float>(i % 97) / 97 - fieldHeight / 2;
        return platform::Physics2D::Raycast({laneX[i % 4] - 2, y}, {1, 0}, 4);
    }

    platform::Engine engine;
    std::vector<platform::Transform*> notes;
};

void RaycastStill(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    long i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Field::Cast(i++));
}
BENCHMARK(RaycastStill)->Arg(10)->Arg(100)->Arg(1000);

void RaycastAfterMoves(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    long i = 0;
    for (auto _ : state) {
        const float rise = (i % 2 == 0) ? 0.01f : -0.01f;
        for (platform::Transform* note : field.notes)
            note->position(note->position() + platform::Vec3{0, rise, 0});
        benchmark::DoNotOptimize(Field::Cast(i++));
    }
}
BENCHMARK(RaycastAfterMoves)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
