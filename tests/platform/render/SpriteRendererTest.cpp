/*
 * Renders small scenes and probes single pixels to pin down how sprites, materials, the camera and
 * screenshots reach the frame. A test fills a RenderScene, calls Frame() and reads the PixelBuffer
 * it returns. Most probes rest on one mapping: with the default target and camera the world origin
 * is pixel (640, 360), a unit is 100 pixels and y points up, so a world point (x, y) lands on (640
 * + 100x, 360 - 100y). A change to either default moves these probes.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "SceneRenderTestSupport.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

using namespace platform::testing;

// World (2, 1) maps to pixel (840, 260). The solid sprite is one unit wide, so its left edge is at
// 790: 793 is still red and 787 already shows the background. Probes stay a few pixels off an edge
// so that edge rounding cannot decide the result.
TEST(SpriteRendererScene, DrawsAtItsWorldPositionOverTheCameraBackground) {
    RenderScene scene;
    scene.camera->backgroundColor({0, 0, 1, 1});
    scene.AddSprite(scene.Solid(red), {2, 1, 0});

    const PixelBuffer frame = scene.Frame();

    EXPECT_EQ(frame.at(840, 260), red);
    EXPECT_EQ(frame.at(793, 260), red);
    EXPECT_EQ(frame.at(787, 260), blue);
    EXPECT_EQ(frame.at(640, 360), blue);
    EXPECT_EQ(frame.at(0, 0), blue);
}

TEST(SpriteRendererScene, FollowsTheCameraPositionAndSize) {
    RenderScene scene;
    scene.AddSprite(scene.Solid(red), {2, 1, 0});
    scene.camera->transform().position({2, 1, -10});
    // This is twice the default size, so a unit shrinks to 50 pixels. With the camera centred on
    // the sprite, the right edge falls at 640 + 25 = 665, between the probes at 664 and 668.
    scene.camera->orthographicSize(7.2f);

    const PixelBuffer frame = scene.Frame();

    EXPECT_EQ(frame.at(640, 360), red);
    EXPECT_EQ(frame.at(664, 360), red);
    EXPECT_EQ(frame.at(668, 360), black);
}

TEST(SpriteRendererScene, ChildrenCarryTheirParentsPlacement) {
    RenderScene scene;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().position({-2, 0, 0});
    parent.transform().localScale({2, 2, 1});
    parent.transform().localRotation(90);
    // One unit to the parent's right is two world units up once turned and scaled.
    scene.AddSprite(scene.Solid(red, 50), {}, &parent.transform())->transform().localPosition({1, 0, 0});

    const PixelBuffer frame = scene.Frame();

    // The parent at (-2, 0) plus the turned and scaled offset (0, 2) gives world (-2, 2), which is
    // pixel (440, 160). Doubled by the parent's scale, the sprite reaches 50 pixels from its
    // centre, so an offset of 45 is inside and 55 is outside.
    EXPECT_EQ(frame.at(440, 160), red);
    EXPECT_EQ(frame.at(440 + 45, 160 + 45), red);
    EXPECT_EQ(frame.at(440 + 55, 160), black);
}

TEST(SpriteRendererScene, ColourFlipAndSpriteChangesShow) {
    RenderScene scene;
    WritePng(scene.dir.file("halves.png"), 100, 100, [](int x, int) { return x < 50 ? white : black; });
    SpriteRenderer* sprite = scene.AddSprite(ImageAssets::LoadSprite(scene.dir.file("halves.png")), {});
    sprite->color({0, 1, 0, 1});
    // The image is white on the left and black on the right. Flipping swaps the halves, and the
    // tint turns white into green but leaves black as it is.
    sprite->flipX(true);

    PixelBuffer frame = scene.Frame();
    EXPECT_EQ(frame.at(615, 360), black);
    EXPECT_EQ(frame.at(665, 360), green);

    sprite->sprite(scene.Solid(white));
    // An empty colour is plain white, which removes the green tint set above. The second frame
    // shows that changes made after a first render are picked up.
    sprite->color({});
    frame = scene.Frame();
    EXPECT_EQ(frame.at(615, 360), white);
}

TEST(SpriteRendererScene, HiddenRenderersDrawNothing) {
    RenderScene scene;
    SpriteRenderer* disabled = scene.AddSprite(scene.Solid(red), {-2, 0, 0});
    SpriteRenderer* inactive = scene.AddSprite(scene.Solid(red), {2, 0, 0});
    // A renderer without a sprite is the third hidden case and must be skipped without an error.
    scene.AddSprite(nullptr, {0, 0, 0});
    disabled->enabled(false);
    inactive->gameObject().SetActive(false);

    const PixelBuffer frame = scene.Frame();

    for (const Color32 pixel : frame.pixels) ASSERT_EQ(pixel, black);
}

struct OrderCase {
    const char* name;
    int firstOrder, secondOrder;
    bool secondIsChildOfFirst;
    Color32 onTop;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

// The first sprite is red and made first; the second is blue; they overlap at the origin.
const OrderCase orderCases[] = {
    {"EqualOrdersKeepCreationOrder", 0, 0, false, blue},
    {"HigherOrderDrawsLater", 1, 0, false, red},
    {"NegativeOrderDrawsFirst", 0, -1, false, red},
    {"ChildDrawsAfterParent", 0, 0, true, blue},
    {"OrderBeatsHierarchy", 2, 1, true, red},
};

class SpriteSortingOrder : public ::testing::TestWithParam<OrderCase> {};

// The sprites span x 560 to 660 and 620 to 720, so 640 lies in the overlap and shows the order.
// The probes at 570 and 710 each lie in one sprite alone and prove that both were drawn.
TEST_P(SpriteSortingOrder, DecidesWhichSpriteIsOnTop) {
    const OrderCase& c = GetParam();
    RenderScene scene;
    SpriteRenderer* first = scene.AddSprite(scene.Solid(red), {-0.3f, 0, 0});
    // The position is a world position even when a parent is given. Taken as local to the first
    // sprite, it would put the centre at 640 and the right edge at 690, and the probe at 710 would
    // miss.
    SpriteRenderer* second = scene.AddSprite(scene.Solid(blue), {0.3f, 0, 0},
                                             c.secondIsChildOfFirst ? &first->transform() : nullptr);
    first->sortingOrder(c.firstOrder);
    second->sortingOrder(c.secondOrder);

    const PixelBuffer frame = scene.Frame();

    EXPECT_EQ(frame.at(640, 360), c.onTop);
    EXPECT_EQ(frame.at(570, 360), red);
    EXPECT_EQ(frame.at(710, 360), blue);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteSortingOrder, ::testing::ValuesIn(orderCases), CaseName{});

TEST(SpriteRendererMaterial, HorizontalPropertyShowsThatShareFromTheLeft) {
    RenderScene scene;
    auto shared = std::make_shared<Material>();
    SpriteRenderer* bar = scene.AddSprite(scene.Solid(white), {});
    SpriteRenderer* other = scene.AddSprite(scene.Solid(white), {0, 2, 0});
    bar->sharedMaterial(shared);
    other->sharedMaterial(shared);

    // material() gives this renderer its own copy, so the property must not show up in the shared
    // material or on the other renderer. Half of the span from 590 to 690 stays visible, which
    // puts the cut at 640.
    bar->material().SetFloat("_Horizontal", 0.5f);
    const PixelBuffer frame = scene.Frame();

    EXPECT_EQ(bar->material().GetFloat("_Horizontal"), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_Horizontal"));
    EXPECT_EQ(frame.at(595, 360), white);
    EXPECT_EQ(frame.at(635, 360), white);
    EXPECT_EQ(frame.at(645, 360), black);
    EXPECT_EQ(frame.at(685, 160), white) << "the other renderer keeps the whole sprite";
}

TEST(SpriteRendererMaterial, ColourMultipliesTheTint) {
    RenderScene scene;
    SpriteRenderer* sprite = scene.AddSprite(scene.Solid(white), {});
    sprite->color({1, 1, 0, 1});
    sprite->material().color({0, 1, 1, 1});

    // The two colours multiply per channel: (1, 1, 0) times (0, 1, 1) leaves (0, 1, 0).
    EXPECT_EQ(scene.Frame().at(640, 360), green);
}

TEST(RenderModuleScreen, FollowsTheTargetSize) {
    RenderScene scene({320, 200});
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 200);
}

TEST(RenderModuleScreenshot, WritesTheFrameAsShown) {
    RenderScene scene;
    scene.AddSprite(scene.Solid(red), {1, 1, 0});
    // The request has to come before Frame(), because the next rendered frame is the one written
    // to the file.
    scene.render->RequestScreenshot(scene.dir.file("shot.png"));

    const PixelBuffer frame = scene.Frame();

    EXPECT_TRUE(ReadPng(scene.dir.file("shot.png")) == frame);
    EXPECT_EQ(frame.at(740, 260), red);
}

TEST(RenderModuleCamera, WithoutACameraTheFrameIsBlack) {
    RenderScene scene;
    scene.camera->backgroundColor({1, 1, 1, 1});
    scene.AddSprite(scene.Solid(red), {});
    // The white background belongs to the camera, so with the camera disabled neither it nor the
    // sprite may appear.
    scene.camera->enabled(false);

    const PixelBuffer frame = scene.Frame();

    EXPECT_EQ(frame.at(640, 360), black);
    EXPECT_EQ(frame.at(0, 0), black);
}

}  // namespace
}  // namespace platform
