/*
 * Checks the orthographic camera: how points map between world and screen, which camera counts as
 * the main one, and the default size. The mapping is tried in both directions from one table of
 * matching points, with the screen size set explicitly because the pixel results depend on it.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "SceneRenderTestSupport.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

using namespace platform::testing;

struct PointCase {
    const char* name;
    Vec3 cameraPosition;
    float orthographicSize;
    Vec3 world;
    Vec3 screen;  // pixels from the bottom left
    // GoogleTest finds this overload when it prints a parameter, so a failure shows the case's
    // name.
    friend void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }
};

// On a 1280 x 720 screen.
const PointCase pointCases[] = {
    {"CentreIsTheMiddleOfTheScreen", {0, 0, -10}, 3.6f, {0, 0, 0}, {640, 360, 0}},
    {"UpIsUp", {0, 0, -10}, 3.6f, {1, 1, 5}, {740, 460, 5}},
    {"TopRightCorner", {0, 0, -10}, 3.6f, {6.4f, 3.6f, 0}, {1280, 720, 0}},
    {"CameraPositionShifts", {2, -1, -10}, 3.6f, {2, -1, 0}, {640, 360, 0}},
    {"LargerSizeShowsMore", {0, 0, -10}, 7.2f, {-2, 1, 0}, {540, 410, 0}},
};

class CameraPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(CameraPoints, MapWorldToScreenAndBack) {
    const PointCase& c = GetParam();
    Engine engine;
    Screen::size(1280, 720);
    auto* camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera->transform().position(c.cameraPosition);
    // The size is half the visible height: 720 / (2 * 3.6) = 100 pixels to the unit, so (1, 1)
    // lands at (640 + 100, 360 + 100). At 7.2 it is 50, which puts (-2, 1) at (540, 410).
    camera->orthographicSize(c.orthographicSize);

    const Vec3 screen = camera->WorldToScreenPoint(c.world);
    const Vec3 world = camera->ScreenToWorldPoint(c.screen);

    EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
    // The world z passes through unchanged, not as a distance from the camera: 5 stays 5 although
    // the camera stands at -10.
    EXPECT_EQ(screen.z, c.world.z);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraPoints, ::testing::ValuesIn(pointCases), CaseName{});

TEST(CameraMain, IsTheFirstLiveCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = GameObject::Create("First").AddComponent<Camera>();
    auto* second = GameObject::Create("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    // A camera drops out when its game object is inactive, and below also when only the component
    // is disabled.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraDefaults, AreFiveUnitsHigh) {
    Engine engine;
    auto* camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    EXPECT_EQ(camera->orthographicSize(), 5);
    // Size 5 shows 10 units over the height, and 720 / 10 = 72.
    EXPECT_EQ(camera->view().PixelsPerUnit(720), 72);
}

}  // namespace
}  // namespace platform
