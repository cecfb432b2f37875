/*
 * Stacks coloured sprites on one spot and reads the same pixel after each change, so the colour
 * tells which sprite is drawn last. The steps build on each other in a single scene and cannot be
 * reordered freely.
 */
#include <gtest/gtest.h>

#include "SceneRenderTestSupport.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

using namespace platform::testing;

// The draw order is kept between frames: what changes it between two frames shows in the second.
TEST(DrawOrderBetweenFrames, FollowsSortingOrdersSiblingMovesAndRenderersComingAndGoing) {
    RenderScene scene;
    GameObject& parent = GameObject::Create("Parent");
    SpriteRenderer* first = scene.AddSprite(scene.Solid(red), {}, &parent.transform());
    SpriteRenderer* second = scene.AddSprite(scene.Solid(green), {}, &parent.transform());
    EXPECT_EQ(scene.Frame().at(640, 360), green) << "later siblings on top";

    first->transform().SetAsLastSibling();
    EXPECT_EQ(scene.Frame().at(640, 360), red);

    // The first sprite is still the last sibling, so green on top shows that a higher sorting
    // order outweighs sibling order.
    second->sortingOrder(1);
    EXPECT_EQ(scene.Frame().at(640, 360), green);

    second->enabled(false);
    EXPECT_EQ(scene.Frame().at(640, 360), red);

    SpriteRenderer* third = scene.AddSprite(scene.Solid(blue), {});
    third->sortingOrder(2);
    EXPECT_EQ(scene.Frame().at(640, 360), blue);

    Destroy(&third->gameObject());
    scene.engine.Step(1.0 / 60);
    // The second sprite kept its sorting order of 1 while disabled, so it returns above the red
    // one once blue is gone.
    second->enabled(true);
    EXPECT_EQ(scene.Frame().at(640, 360), green);
}

}  // namespace
}  // namespace platform
