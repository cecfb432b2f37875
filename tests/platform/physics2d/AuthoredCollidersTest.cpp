/*
 * Loads a scene file from the test data and casts a ray to the right along three lanes, to show
 * that collider sizes, radii and offsets written in the file reach the physics world.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"

namespace physics2dtest {
namespace {

TEST(AuthoredCollidersTest, SceneFilesGiveSizesRadiiAndOffsets) {
    platform::RegisterPhysics2DTypes();
    platform::Resources::Clear();
    platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/physics2d");
    PhysicsScene scene;
    platform::SceneLoader::Install(scene.engine);
    ASSERT_TRUE(scene.engine.scenes().LoadNow("Lanes"));

    struct Lane {
        float y;
        const char* collider;
        float distance;
    };
    // Boxes sized [2, 1] at x 4 with offset [1, 0]; a circle of radius 0.5 at x 2, offset [0, 3].
    const Lane lanes[] = {{0, "Wide", 4}, {3, "Round", 1.5f}, {-3, "(none)", 0}};
    // The box's centre is 4 + 1 = 5 and its half width 1, so its near side is at 4. The circle's
    // offset lifts it to y 3, where it begins at 2 - 0.5 = 1.5. Nothing is met at y -3.
    for (const Lane& lane : lanes) {
        SCOPED_TRACE(lane.collider);
        const platform::RaycastHit2D hit = PhysicsScene::CastRight({0, lane.y});
        EXPECT_EQ(NameOf(hit), lane.collider);
        if (hit) {
            EXPECT_NEAR(hit.distance, lane.distance, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace physics2dtest
