// Bodies are moved without the world ever being stepped, as the rounds' notes are. The world must
// not keep a record of every move for a step that never comes: its memory stays flat however long
// the game runs.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>

#include "PhysicsScene.h"

namespace physics2dtest {
namespace {

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(BoundedWorld, MovingBodiesForHoursKeepsItsMemoryFlat) {
    PhysicsScene scene;
    platform::BoxCollider2D* notes[] = {scene.Box("Left", {0, 0}), scene.Box("Right", {0.5f, 0})};
    const auto play = [&](int moves) {
        for (int i = 0; i < moves; ++i) {
            for (platform::BoxCollider2D* note : notes)
                note->transform().position({note->transform().position().x, static_cast<float>(i % 200)});
            PhysicsScene::CastRight({-5, 100});
        }
    };
    play(10'000);
    const std::size_t before = heapInUse();
    // A day of play moves the notes millions of times; a million moves of two notes shows it.
    play(500'000);
    EXPECT_LT(heapInUse(), before + 256 * 1024);
}

}  // namespace
}  // namespace physics2dtest
