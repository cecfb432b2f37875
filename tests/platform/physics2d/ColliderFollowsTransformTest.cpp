/*
 * Changes a box, its parent or its components and casts a ray straight afterwards, to show that
 * the physics world sees the change without waiting for an engine step. The first test runs a
 * table of changes, each on a fresh scene, once with no earlier cast and once after one. The tests
 * on the ColliderFollows fixture cover colliders being created, destroyed, removed or hidden,
 * mostly by placing a second collider so that the name of the hit tells which one was met.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsScene.h"

namespace physics2dtest {
namespace {

using platform::BoxCollider2D;
using platform::GameObject;
using platform::Vec2;

// A unit box at (3, 0) under a parent at the origin, seen by one frame before each change; the
// change and the cast then come in the same frame, with no frame step between them.
struct BoxUnderParent {
    BoxUnderParent()
        : parent(GameObject::Create("Parent")), box(scene.Box("Box", {3, 0}, {1, 1}, &parent.transform())) {
        scene.engine.Step(1.0 / 60);
    }
    // Members are built in the order they are declared: the engine inside the scene has to exist
    // before the parent is created, and the parent before the box that hangs under it.
    PhysicsScene scene;
    GameObject& parent;
    BoxCollider2D* box;
};

class ColliderFollows : public ::testing::Test, protected BoxUnderParent {};

TEST(ColliderFollowsTransformTest, ChangesMadeEarlierInTheFrame) {
    // Marks the cases where the ray must meet nothing. A real hit distance is never negative, so
    // -1 cannot be mistaken for one.
    constexpr float missed = -1;
    struct Case {
        const char* what;
        float distance;  // from the origin along +x to the box's near side
        std::function<void(GameObject& parent, BoxCollider2D& box)> change;
    };
    // The box starts with its centre at x 3 and half a width of 0.5, so its near side is at 2.5.
    // Each distance below is the changed centre less the changed half width.
    const Case cases[] = {
        {"nothing", 2.5f, [](GameObject&, BoxCollider2D&) {}},
        {"moved", 5.5f,
         [](GameObject&, BoxCollider2D& b) {
             b.transform().position({6, 0});
         }},
        {"parent moved", 3.5f,
         [](GameObject& p, BoxCollider2D&) {
             p.transform().position({1, 0});
         }},
        {"turned a quarter, a long box stands up", 2.5f,
         [](GameObject&, BoxCollider2D& b) {
             // Lying down, the long box would begin at 3 - 2 = 1. Stood up it is 1 wide again, so
             // 2.5 proves that the turn was taken in.
             b.size({4, 1});
             b.transform().rotation(90);
         }},
        {"parent turned half round", missed,
         [](GameObject& p, BoxCollider2D&) { p.transform().rotation(180); }},
        {"scaled", 1.5f,
         [](GameObject&, BoxCollider2D& b) {
             b.transform().localScale({3, 1, 1});
         }},
        {"parent scaled", 5,
         [](GameObject& p, BoxCollider2D&) {
             // The parent's scale acts on the child's position as well as its size: centre 3 * 2 =
             // 6, half width 1, near side 5.
             p.transform().localScale({2, 2, 1});
         }},
        {"mirrored", 1.5f,
         [](GameObject&, BoxCollider2D& b) {
             // A negative scale must still give a positive width: 3 - 3 / 2 = 1.5, as in the case
             // scaled by 3.
             b.transform().localScale({-3, 1, 1});
         }},
        {"resized", 1.5f,
         [](GameObject&, BoxCollider2D& b) {
             b.size({3, 1});
         }},
        {"offset", 3.5f,
         [](GameObject&, BoxCollider2D& b) {
             b.offset({1, 0});
         }},
        {"offset and scaled", 4,
         [](GameObject&, BoxCollider2D& b) {
             // The offset is scaled with the box: centre 3 + 1 * 2 = 5, half width 1, near side 4.
             b.offset({1, 0});
             b.transform().localScale({2, 1, 1});
         }},
        {"offset, then turned", 4.5f,
         [](GameObject&, BoxCollider2D& b) {
             // The offset turns with the box. A turn of -90 degrees takes (0, 2) to (2, 0), so the
             // centre is at 5 and the near side at 4.5.
             b.offset({0, 2});
             b.transform().rotation(-90);
         }},
        {"flattened to no height", missed,
         [](GameObject&, BoxCollider2D& b) {
             // A box without area is not met at all, even by a ray that runs exactly through its
             // centre line.
             b.size({1, 0});
         }},
        {"deactivated", missed, [](GameObject&, BoxCollider2D& b) { b.gameObject().SetActive(false); }},
        {"parent deactivated", missed, [](GameObject& p, BoxCollider2D&) { p.SetActive(false); }},
        {"disabled", missed, [](GameObject&, BoxCollider2D& b) { b.enabled(false); }},
        {"deactivated, moved and activated again", 3.5f,
         [](GameObject&, BoxCollider2D& b) {
             b.gameObject().SetActive(false);
             // The move happens while the collider is inactive, so its new place has to be picked
             // up on activation: 4 - 0.5 = 3.5.
             b.transform().position({4, 0});
             b.gameObject().SetActive(true);
         }},
    };
    // Also after a cast that the bodies followed for: the world must notice the change.
    for (const bool castBefore : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (castBefore ? ", after a cast" : ""));
            BoxUnderParent fresh;
            // This cast brings the bodies up to date with the unchanged scene, so a world that did
            // not notice the later change would answer from the old state.
            if (castBefore) PhysicsScene::CastRight();
            c.change(fresh.parent, *fresh.box);
            const platform::RaycastHit2D hit = PhysicsScene::CastRight();
            if (c.distance == missed) {
                EXPECT_FALSE(hit) << "met " << NameOf(hit);
            } else {
                ASSERT_TRUE(hit);
                EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
            }
        }
}

TEST_F(ColliderFollows, AColliderMadeThisFrameIsMet) {
    scene.Box("New", {1, 0});
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "New");
}

TEST_F(ColliderFollows, ACircleFollowsItsRadiusAndScale) {
    auto* circle = scene.Circle("Round", {1.5f, 0}, 0.5f);
    EXPECT_NEAR(PhysicsScene::CastRight().distance, 1, 1e-5f);
    circle->radius(1);
    EXPECT_NEAR(PhysicsScene::CastRight().distance, 0.5f, 1e-5f);
    // The radius is 1 by now. The factor 1.2 gives 1.5 - 1.2 = 0.3, where 0.5 would have given 1.
    circle->transform().localScale({0.5f, 1.2f, 1});
    EXPECT_NEAR(PhysicsScene::CastRight().distance, 0.3f, 1e-5f) << "the larger scale factor counts";
}

TEST_F(ColliderFollows, ADestroyedColliderIsNeverMetAgainFromTheDestroyOn) {
    scene.Box("Behind", {6, 0});
    const platform::RaycastHit2D hit = PhysicsScene::CastRight();
    ASSERT_EQ(NameOf(hit), "Box");
    // The object is released only by a later step, yet casts must pass it by from this call on.
    // The box behind it is then the nearest.
    platform::Destroy(&box->gameObject());
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "Behind") << "in the same frame";
    scene.engine.Step(1.0 / 60);
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "Behind");
    EXPECT_FALSE(hit) << "once released, an earlier hit no longer names the collider";
}

TEST_F(ColliderFollows, ARemovedComponentIsNeverMet) {
    scene.Box("Behind", {6, 0});
    // Only the component is destroyed here. Its game object lives on, so the collider has to leave
    // the world by itself.
    platform::Destroy(box);
    scene.engine.Step(1.0 / 60);
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "Behind");
}

TEST_F(ColliderFollows, AColliderUnderAnInactiveParentIsNeverMet) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    // The child would begin at 0.5, well before "Box" at 2.5, so meeting "Box" shows that the
    // child never entered the world.
    scene.Box("Child", {1, 0}, {1, 1}, &hidden.transform());
    scene.engine.Step(1.0 / 60);
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "Box");
}

}  // namespace
}  // namespace physics2dtest
