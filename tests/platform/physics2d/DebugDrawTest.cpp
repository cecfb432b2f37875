/*
 * Checks the lines that ray casts leave for debug drawing: where they run, their colour and how
 * long they are kept. The engine gets a DebugDraw module, casts add to its list without being
 * handed it, and a probe module counts the lines during the render step, because the list is empty
 * again once the step is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PhysicsScene.h"
#include "platform/core/Component.h"
#include "platform/physics2d/DebugDraw.h"

namespace physics2dtest {
namespace {

using platform::DebugDraw;
using platform::Vec2;

// Counts the debug lines there are when the render step comes.
class RenderProbe : public platform::EngineModule {
public:
    explicit RenderProbe(const DebugDraw& draw) : draw_(draw) {}
    void Render() override { seen.push_back(draw_.lines().size()); }
    std::vector<size_t> seen;

private:
    const DebugDraw& draw_;
};

class CastsEachUpdate : public platform::Behaviour {
public:
    void Update() override { PhysicsScene::CastRight({0, 1}, 4); }
};

TEST(DebugDrawTest, EachCastLeavesAWhiteLineOverItsWholeLength) {
    PhysicsScene scene;
    auto draw = std::make_shared<DebugDraw>();
    scene.engine.AddModule(draw);
    scene.Box("Box", {1, 0});

    // The direction gives only the way: the line ends 4 units out, not at 2 * 4 = 8.
    platform::Physics2D::Raycast({0, 0}, {2, 0}, 4);
    platform::Physics2D::Raycast({-2, 1.7f}, {0, -3}, 1.5f);
    platform::Physics2D::Raycast({0, 0}, {0, 0}, 4);

    ASSERT_EQ(draw->lines().size(), 2u) << "a cast without a direction draws nothing";
    const platform::Color white{1, 1, 1, 1};
    EXPECT_EQ(draw->lines()[0].from, (Vec2{0, 0}));
    EXPECT_EQ(draw->lines()[0].to, (Vec2{4, 0})) << "the line runs as far as the cast, hit or not";
    EXPECT_EQ(draw->lines()[0].color, white);
    EXPECT_EQ(draw->lines()[1].from, (Vec2{-2, 1.7f}));
    EXPECT_FLOAT_EQ(draw->lines()[1].to.x, -2);
    // The direction (0, -3) is brought to length 1 first, so the end is at 1.7 - 1.5 = 0.2.
    EXPECT_FLOAT_EQ(draw->lines()[1].to.y, 0.2f);
}

TEST(DebugDrawTest, LinesLastOneFrame) {
    PhysicsScene scene;
    auto draw = std::make_shared<DebugDraw>();
    auto probe = std::make_shared<RenderProbe>(*draw);
    scene.engine.AddModule(draw);
    scene.engine.AddModule(probe);
    auto* caster = platform::GameObject::Create("Caster").AddComponent<CastsEachUpdate>();

    scene.engine.Step(1.0 / 60);
    scene.engine.Step(1.0 / 60);
    // With the caster off, the third frame has no cast and must show no line left from the second.
    caster->enabled(false);
    scene.engine.Step(1.0 / 60);

    // If lines piled up from frame to frame, the second count would be 2.
    EXPECT_EQ(probe->seen, (std::vector<size_t>{1, 1, 0}));
    EXPECT_TRUE(draw->lines().empty());
}

}  // namespace
}  // namespace physics2dtest
