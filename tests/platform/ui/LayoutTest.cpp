/*
 * Checks where widgets end up on the screen and in the world. A rectangle is worked out from the
 * parent's rectangle, the anchors, pivot, offset and scale, and then from the canvas, whose scale
 * follows the screen size and, when asked, the camera's size. The tables hold expected rectangles
 * for parents, screens and zooms, and the single tests cover plain objects, hidden panels and
 * camera canvases. Some results are read at once and others after a step of the engine, which
 * applies a changed screen or camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CaseName.h"
#include "UiTestSupport.h"
#include "platform/render/Camera.h"

namespace uitest {
namespace {

// A fiftieth of a pixel absorbs float rounding but not a real misplacement.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f);
    EXPECT_NEAR(actual.y, expected.y, 0.02f);
    EXPECT_NEAR(actual.width, expected.width, 0.02f);
    EXPECT_NEAR(actual.height, expected.height, 0.02f);
}

// A row holds the child's settings, and in `screen` the rectangle expected from them in screen
// pixels.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec3 scale;
    Rect screen;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class Layout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Inside a panel covering (100, 50) to (500, 250) of the screen.
TEST_P(Layout, ChildRectFollowsItsParent) {
    const LayoutCase& c = GetParam();
    GameObject& panel = Box("Panel", {100, 50, 400, 200});
    GameObject& child = GameObject::Create("Child", &panel.transform());
    auto* layout = child.AddComponent<RectTransform>();
    layout->anchorMin(c.anchorMin);
    layout->anchorMax(c.anchorMax);
    layout->pivot(c.pivot);
    layout->anchoredPosition(c.anchoredPosition);
    layout->sizeDelta(c.sizeDelta);
    child.transform().localScale(c.scale);

    // Read without stepping the engine, so the rectangle has to be up to date as soon as the
    // setters return.
    ExpectRect(layout->screenRect(), c.screen);
}

// The size is the anchors' span of the parent plus sizeDelta, and the pivot is the point that is
// placed and scaled about. StretchedWithMargin: 400 - 20 = 380 wide, centred, so x is 110.
// TopRightCorner: the pivot goes to (500 - 10, 250 - 10) = (490, 240), and 50 less gives (440,
// 190). ScaledAboutCentredPivot: 100 halves to 50 around (300, 150), which gives (275, 125).
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        LayoutCase{"CentredBox",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {1, 1, 1},
                   {250, 125, 100, 50}},
        LayoutCase{"StretchedWithMargin",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-20, -20},
                   {1, 1, 1},
                   {110, 60, 380, 180}},
        LayoutCase{
            "TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1, 1, 1}, {440, 190, 50, 50}},
        LayoutCase{"WideStripAboveMiddle",
                   {0, 0.5f},
                   {1, 0.5f},
                   {0.5f, 0},
                   {0, 5},
                   {0, 30},
                   {1, 1, 1},
                   {100, 155, 400, 30}},
        LayoutCase{"ScaledFromBottomLeftPivot",
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {50, 50},
                   {2, 2, 1},
                   {100, 50, 100, 100}},
        LayoutCase{"ScaledAboutCentredPivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 100},
                   {0.5f, 0.5f, 1},
                   {275, 125, 50, 50}},
        LayoutCase{"OffsetByAnchoredPosition",
                   {0, 0},
                   {0, 0},
                   {0.5f, 0.5f},
                   {30, 40},
                   {20, 20},
                   {1, 1, 1},
                   {120, 80, 20, 20}}),
    CaseName{});

TEST_F(UiFixture, ParentScaleCarriesToChildren) {
    GameObject& panel = Box("Panel", {100, 50, 400, 200});
    panel.transform().localScale({0.5f, 0.5f, 1});
    RectTransform* child = Place(Box("Child", {200, 100, 100, 50}, &panel.transform()), {200, 100, 100, 50});
    // The parent's scale halves the offset as well as the size: 100 + 200 / 2 = 200 and 50 + 100 /
    // 2 = 100.
    ExpectRect(child->screenRect(), {200, 100, 50, 25});
}

TEST_F(UiFixture, PlainObjectPassesItsParentsRectOn) {
    GameObject& panel = Box("Panel", {100, 50, 400, 200});
    // Group has no RectTransform. The child's anchors must then span the panel's rectangle, as if
    // the group were not there.
    GameObject& group = GameObject::Create("Group", &panel.transform());
    GameObject& child = GameObject::Create("Child", &group.transform());
    auto* layout = child.AddComponent<RectTransform>();
    layout->anchorMin({0, 0});
    layout->anchorMax({1, 1});
    layout->sizeDelta({0, 0});
    ExpectRect(layout->screenRect(), {100, 50, 400, 200});
}

// `match` weighs the two sides of the screen: 0 follows the width, 1 the height.
struct ScaleCase {
    int width, height;
    float match;
    float scale;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) {
        *os << c.width << "x" << c.height << " matching " << c.match;
    }
};

class CanvasScale : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenFromTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    Screen::size(c.width, c.height);
    canvas->matchWidthOrHeight(c.match);
    GameObject& full = GameObject::Create("Full", &canvas->transform());
    auto* layout = full.AddComponent<RectTransform>();
    layout->anchorMin({0, 0});
    layout->anchorMax({1, 1});
    layout->sizeDelta({0, 0});
    // Full shows that the canvas covers the screen whatever its scale; Corner, of fixed size,
    // shows the scale itself.
    RectTransform* corner = Place(Box("Corner", {0, 0, 100, 100}), {0, 0, 100, 100});
    engine.Step(1.0 / 60);

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    ExpectRect(layout->screenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    ExpectRect(corner->screenRect(), {0, 0, 100 * c.scale, 100 * c.scale});
}

// The width and height ratios to 1280 x 720 are blended as powers, not averaged. 1600 x 720 gives
// 1.25 and 1, so halfway is the root of 1.25; 640 x 1440 gives 0.5 and 2, which cancel to 1, where
// an average would give 1.25. At 1920 x 1080 both are 1.5, so the match makes no difference.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1280, 720, 0, 1}, ScaleCase{2560, 1440, 0, 2},
                                           ScaleCase{1920, 1080, 0.3f, 1.5f}, ScaleCase{1600, 720, 0, 1.25f},
                                           ScaleCase{1600, 720, 1, 1},
                                           ScaleCase{1600, 720, 0.5f, std::sqrt(1.25f)},
                                           ScaleCase{640, 1440, 0.5f, 1}));

TEST_F(UiFixture, PositionTellsWhereTheWidgetIsAtOnce) {
    RectTransform* box = Place(Box("Box", {0, 0, 100, 100}), {0, 0, 100, 100});
    // position() reports the pivot, so with the pivot in the middle it is the box's centre that
    // lands on (300, 200).
    box->pivot({0.5f, 0.5f});
    box->anchoredPosition({300, 200});
    EXPECT_EQ(box->transform().position().xy(), (Vec2{300, 200}));

    Screen::size(2560, 1440);
    engine.Step(1.0 / 60);
    EXPECT_EQ(box->transform().position().xy(), (Vec2{600, 400}));
}

TEST_F(UiFixture, HiddenPanelIsInPlaceWhenShown) {
    GameObject& panel = Box("Panel", {0, 0, 1280, 720});
    panel.SetActive(false);
    // The child is added and anchored while its panel is hidden, and the panel is still hidden
    // when the position is read. At scale 1.5 the panel's top right corner is (1920, 1080), so
    // layout must not pass over inactive objects.
    GameObject& child = Box("Child", {0, 0, 10, 10}, &panel.transform());
    child.GetComponent<RectTransform>()->anchorMin({1, 1});
    child.GetComponent<RectTransform>()->anchorMax({1, 1});

    Screen::size(1920, 1080);
    engine.Step(1.0 / 60);
    EXPECT_EQ(child.transform().position().xy(), (Vec2{1920, 1080}));
}

// The lane buttons' world positions place the lanes under the camera.
TEST_F(UiFixture, CameraCanvasGivesWidgetsWorldPositionsUnderThatCamera) {
    auto* camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera->orthographicSize(3.6f);
    camera->transform().position({2, 1, -10});
    canvas->renderMode(Canvas::RenderMode::ScreenSpaceCamera);
    RectTransform* lane = Place(Box("Lane", {0, 0, 100, 100}), {1040, 60, 100, 100});
    engine.Step(1.0 / 60);

    // 100 pixels a unit around pixel (640, 360): the lane's corner is 4 units right, 3 down.
    const Vec3 corner = lane->transform().position();
    EXPECT_NEAR(corner.x, 2 + 4, 1e-4f);
    EXPECT_NEAR(corner.y, 1 - 3, 1e-4f);
    // The canvas plane lies 100 units in front of the camera, which is at z -10.
    EXPECT_NEAR(corner.z, 90, 1e-4f);
    ExpectRect(lane->screenRect(), {1040, 60, 100, 100});

    // The widget moves through the world with the camera, so its place on the screen stays the
    // same.
    camera->transform().position({0, 0, -10});
    engine.Step(1.0 / 60);
    EXPECT_NEAR(lane->transform().position().x, 4, 1e-4f);
    ExpectRect(lane->screenRect(), {1040, 60, 100, 100});
}

TEST_F(UiFixture, TheWorldCameraHandedOutGoesWithItsObject) {
    auto* camera = GameObject::Create("WorldCamera").AddComponent<Camera>();
    canvas->worldCamera(camera);
    // Taken before the camera is destroyed, to test a handle kept elsewhere as well as the
    // canvas's own.
    const platform::Ref<Camera> held = canvas->worldCamera();
    ASSERT_EQ(held, camera);
    platform::Destroy(&camera->gameObject());
    engine.Step(1.0 / 60);
    EXPECT_FALSE(held) << "a handle kept past the camera's end finds nothing, rather than freed memory";
    EXPECT_FALSE(canvas->worldCamera());
}

// The canvas rectangle is centred on zero, so its x and y are minus half its width and height.
struct ZoomCase {
    const char* name;
    float referenceSize;  // 0: the canvas keeps its scale
    float cameraSize;
    Vec2 world;       // of a widget 120 right and 60 up of the centre, in canvas units
    Rect canvasRect;  // the screen in canvas units
    friend void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasZoom : public UiFixture, public ::testing::WithParamInterface<ZoomCase> {};

// A 4:3 screen that the camera zooms out for: a canvas that zooms with it keeps 60 canvas units
// a world unit, so a widget stays over the world point it was placed for.
TEST_P(CanvasZoom, FollowsTheCameraSizeWhenAsked) {
    const ZoomCase& c = GetParam();
    Screen::size(1024, 768);
    auto* camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera->transform().position({0, 0, -10});
    camera->orthographicSize(6);
    canvas->renderMode(Canvas::RenderMode::ScreenSpaceCamera);
    // Matching the height makes the 768 pixels 720 canvas units, and the 1024 across 960.
    canvas->matchWidthOrHeight(1);
    canvas->referenceOrthographicSize(c.referenceSize);
    GameObject& lane = GameObject::Create("Lane", &canvas->transform());
    auto* layout = lane.AddComponent<RectTransform>();
    layout->anchoredPosition({120, 60});
    // The size changes after the widget was placed, and its anchored position is not set again.
    camera->orthographicSize(c.cameraSize);
    engine.Step(1.0 / 60);
    EXPECT_NEAR(lane.transform().position().x, c.world.x, 1e-4f);
    EXPECT_NEAR(lane.transform().position().y, c.world.y, 1e-4f);
    ExpectRect(canvas->rect(), c.canvasRect);
}

// At size 6 the camera sees 12 units over 720 canvas units, 60 a unit, so (120, 60) is (2, 1) in
// the world. ZoomedOut sees 15 units, and at 60 a unit the canvas grows to 900 high. KeepsItsScale
// leaves it at 720, which is 48 a unit, and the same widget drifts to (2.5, 1.25).
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasZoom,
    ::testing::Values(ZoomCase{"AtTheReferenceSize", 6, 6, {2, 1}, {-480, -360, 960, 720}},
                      ZoomCase{"ZoomedOut", 6, 7.5f, {2, 1}, {-600, -450, 1200, 900}},
                      ZoomCase{"ZoomedIn", 6, 4, {2, 1}, {-320, -240, 640, 480}},
                      ZoomCase{"KeepsItsScale", 0, 7.5f, {2.5f, 1.25f}, {-480, -360, 960, 720}}),
    CaseName{});

}  // namespace
}  // namespace uitest
