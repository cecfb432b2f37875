/*
 * Pins down what a 2D ray cast returns: which collider wins, and the distance, point and fraction
 * of the hit. The tables fire many rays at a single box, first those that must miss and then those
 * that must meet it. The other tests settle the choice between several colliders by nearness, by
 * starting inside one and by the order they came alive, and the last two cover an engine whose
 * physics world is absent or added late.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/core/Log.h"

namespace physics2dtest {
namespace {

using platform::Vec2;

TEST(RaycastTest, MeetsTheNearestWhateverOrderTheCollidersCameIn) {
    struct Placed {
        std::string name;
        float x;
        bool circle;
    };
    const auto byName = [](const Placed& a, const Placed& b) { return a.name < b.name; };
    // The names are in sorted order, which std::next_permutation needs to start from if the loop
    // is to pass through all six orders.
    std::array<Placed, 3> placed{{{"Far", 5, false}, {"Middle", 3, false}, {"Near", 1.5f, true}}};
    do {
        // Each order gets a new scene, so no collider from the round before is left in the world.
        PhysicsScene scene;
        std::string order;
        for (const Placed& p : placed) {
            if (p.circle)
                scene.Circle(p.name, {p.x, 0}, 0.5f);
            else
                scene.Box(p.name, {p.x, 0});
            order += p.name + " ";
        }
        SCOPED_TRACE("created in the order " + order);
        const platform::RaycastHit2D hit = PhysicsScene::CastRight();
        EXPECT_EQ(NameOf(hit), "Near");
        // The circle begins at 1.5 - 0.5 = 1, ahead of the boxes at 2.5 and 4.5. The fraction is
        // that distance over the cast's length: 1 / 10 = 0.1.
        EXPECT_FLOAT_EQ(hit.distance, 1);
        EXPECT_FLOAT_EQ(hit.fraction, 0.1f);
        EXPECT_FLOAT_EQ(hit.point.x, 1);
        EXPECT_FLOAT_EQ(hit.point.y, 0);
    } while (std::next_permutation(placed.begin(), placed.end(), byName));
}

struct Ray {
    const char* what;
    Vec2 origin;
    Vec2 direction;
    float distance;
};

// One unit box around (3, 0): it covers x 2.5 to 3.5 and y -0.5 to 0.5.
class OneBox : public ::testing::Test {
protected:
    OneBox() { scene.Box("Box", {3, 0}); }
    PhysicsScene scene;
};

TEST_F(OneBox, RaysThatMeetNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The near misses lie just outside the box: 2.4 ends short of its side at 2.5, and y 0.51
    // passes over its top at 0.5. The other rays have no direction or have numbers that cannot be
    // cast with, and must count as misses too.
    const Ray rays[] = {
        {"pointing away", {0, 0}, {-1, 0}, 10},
        {"too short to reach it", {0, 0}, {1, 0}, 2.4f},
        {"passing just above it", {0, 0.51f}, {1, 0}, 10},
        {"starting just beyond its far side, pointing away", {3.51f, 0}, {1, 0}, 10},
        {"starting just before its near side, pointing away", {2.49f, 0}, {-1, 0}, 10},
        {"without a direction", {0, 0}, {0, 0}, 10},
        {"with a negative distance", {0, 0}, {1, 0}, -10},
        {"with an infinite distance", {0, 0}, {1, 0}, infinity},
        {"with a distance that is not a number", {0, 0}, {1, 0}, nan},
        {"from an origin that is not a number", {nan, 0}, {1, 0}, 10},
    };
    for (const Ray& ray : rays) {
        SCOPED_TRACE(ray.what);
        EXPECT_EQ(NameOf(platform::Physics2D::Raycast(ray.origin, ray.direction, ray.distance)), "(none)");
    }
}

TEST_F(OneBox, RaysThatMeetIt) {
    struct Case {
        Ray ray;
        float distance;
        Vec2 point;
    };
    // From (2, -1) along (1, 1) the ray reaches the bottom side, y -0.5, after 0.5 on both axes.
    // That is a length of sqrt(0.25 + 0.25) = sqrt(0.5), measured along the ray and not along x.
    const float diagonal = std::sqrt(0.5f);
    // A ray that starts inside the box or on its edge meets it at distance 0, at its own origin,
    // whichever way it points and even with no length.
    const Case cases[] = {
        {{"starting just before its near side, pointing in", {2.49f, 0}, {1, 0}, 1}, 0.01f, {2.5f, 0}},
        {{"from the right, pointing left", {5, 0}, {-1, 0}, 10}, 1.5f, {3.5f, 0}},
        {{"with a long direction: only its way counts", {0, 0}, {5, 0}, 4}, 2.5f, {2.5f, 0}},
        {{"slanting in through the bottom side", {2, -1}, {1, 1}, 10}, diagonal, {2.5f, -0.5f}},
        {{"grazing its top edge", {0, 0.5f}, {1, 0}, 10}, 2.5f, {2.5f, 0.5f}},
        {{"starting inside", {3, 0.2f}, {1, 0}, 10}, 0, {3, 0.2f}},
        {{"starting inside, pointing away", {3, 0}, {-1, 0}, 10}, 0, {3, 0}},
        {{"starting on its near side", {2.5f, 0}, {1, 0}, 10}, 0, {2.5f, 0}},
        {{"starting inside with no length", {3, 0}, {1, 0}, 0}, 0, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ray.what);
        const platform::RaycastHit2D hit =
            platform::Physics2D::Raycast(c.ray.origin, c.ray.direction, c.ray.distance);
        ASSERT_EQ(NameOf(hit), "Box");
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-5f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-5f);
        // A cast of length 0 would divide by zero here, so its fraction is expected to be 0.
        EXPECT_NEAR(hit.fraction, c.ray.distance > 0 ? c.distance / c.ray.distance : 0, 1e-5f);
    }
}

TEST(RaycastTest, AStartInsideBeatsANearerColliderAhead) {
    PhysicsScene scene;
    scene.Box("Ahead", {1, 0});
    // This box covers -2 to 2 and so holds the origin, which makes its distance 0. "Ahead" begins
    // at 0.5, though it was created first.
    scene.Box("Around", {0, 0}, {4, 4});
    EXPECT_EQ(NameOf(PhysicsScene::CastRight({0, 0})), "Around");
}

TEST(RaycastTest, TiesGoToTheColliderThatCameAliveFirst) {
    const Vec2 ahead{0, 0}, inside{3, 0};
    // The tie is tried both ways, since a hit at distance 0 from inside could be settled
    // differently from two equal distances ahead.
    for (Vec2 origin : {ahead, inside}) {
        SCOPED_TRACE(origin == ahead ? "both ahead at the same distance" : "starting inside both");
        PhysicsScene scene;
        platform::BoxCollider2D* first = scene.Box("First", {3, 0});
        scene.Box("Second", {3, 0});
        EXPECT_EQ(NameOf(PhysicsScene::CastRight(origin)), "First");
        first->enabled(false);
        EXPECT_EQ(NameOf(PhysicsScene::CastRight(origin)), "Second");
        // Enabling it again puts it behind "Second" in the order: the tie follows when a collider
        // last came alive, not when it was created.
        first->enabled(true);
        EXPECT_EQ(NameOf(PhysicsScene::CastRight(origin)), "Second") << "re-enabled, it came alive last";
    }
}

TEST(RaycastTest, WithoutAWorldAnErrorAndNoHit) {
    platform::Engine engine;
    platform::GameObject::Create("Box").AddComponent<platform::BoxCollider2D>();
    std::vector<std::string> errors;
    platform::Log::quiet(true);
    platform::Log::listener([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    const platform::RaycastHit2D hit = PhysicsScene::CastRight({-5, 0});
    // The listener writes to a local vector, so it is taken off before the checks, where a failing
    // ASSERT would leave the function at once.
    platform::Log::listener({});
    platform::Log::quiet(false);
    EXPECT_FALSE(hit);
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the module that the engine lacks.
    EXPECT_NE(errors[0].find("Physics2DWorld"), std::string::npos) << errors[0];
}

TEST(RaycastTest, AWorldAddedLaterTakesInTheCollidersAlreadyLive) {
    platform::Engine engine;
    platform::GameObject::Create("Live").AddComponent<platform::BoxCollider2D>()->transform().position(
        {3, 0});
    platform::GameObject& hidden = platform::GameObject::Create("Hidden");
    hidden.AddComponent<platform::BoxCollider2D>()->transform().position({2, 0});
    hidden.SetActive(false);
    // The world comes after both colliders, so it has to find the live one itself. The hidden one
    // would begin at 1.5, before "Live" at 2.5, and must be left out.
    engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "Live");
    // Once active, the hidden collider joins a world that was added while it was inactive, and
    // being nearer it takes the hit.
    hidden.SetActive(true);
    EXPECT_EQ(NameOf(PhysicsScene::CastRight()), "Hidden");
}

}  // namespace
}  // namespace physics2dtest
