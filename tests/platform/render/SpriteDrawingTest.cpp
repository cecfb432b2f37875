/*
 * Checks where sprites land on screen and what colours they take. A texture with four coloured
 * quadrants makes any shift, flip or turn visible: each placement case draws it through a camera
 * view and probes single pixels inside and just outside the expected outline. Further tests cover
 * tint and blend modes on a white sprite, the order of overlapping draws, and a sprite cut from
 * part of a texture. Image rows run downwards while world y runs upwards, and the expected pixels
 * depend on that.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "RenderTestSupport.h"
#include "platform/render/OrthographicView.h"

namespace platform {
namespace {

using namespace platform::testing;

// 100 x 100 pixels in four quadrants: red top left, green top right, blue bottom left, white bottom right.
Color32 quadrantColour(int x, int y) {
    // Row 0 is the top of the image, so small y values are the upper quadrants.
    if (y < 50) return x < 50 ? red : green;
    return x < 50 ? blue : white;
}

// One pixel of the captured frame and the exact colour it must have. Black means background, so
// such a probe marks a place that the sprite must not reach.
struct Probe {
    int x, y;
    Color32 colour;
};

struct SpriteCase {
    const char* name;
    // In world units, y up: (2, 1) is pixel (840, 260), so a sprite one unit wide covers x 790 to
    // 890 and y 210 to 310.
    Vec2 position;
    float rotation;
    Vec2 scale;
    // The point of the sprite placed at the position, as a share of its size from the bottom left.
    // With (0, 0) at the origin the sprite covers x 640 to 740 and y 260 to 360.
    Vec2 pivot;
    // Mirrors about the pivot, not the middle. With pivot (0, 0), flipX moves the sprite from x
    // 640 to 740 over to 540 to 640.
    bool flipX, flipY;
    // Camera position and half the visible height in units. A camera at (1, -1) puts the world
    // origin at pixel (540, 260); a size of 7.2 halves the scale to 50 pixels per unit, so the
    // sprite spans x 615 to 665.
    OrthographicView view;
    // Placed well inside a quadrant or a few pixels beyond an edge, never on one, so rounding at
    // edges doesn't matter. The centred sprite covers x 590 to 690, for example, and is probed at
    // 587 and 693.
    std::vector<Probe> probes;
    friend void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }
};

// At 1280 x 720 with orthographic size 3.6 one world unit is 100 pixels and the origin is pixel (640, 360).
const SpriteCase spriteCases[] = {
    {"CentredAtOrigin",
     {0, 0},
     0,
     {1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{0, 0}, 3.6f},
     {{615, 335, red},
      {665, 335, green},
      {615, 385, blue},
      {665, 385, white},
      {587, 360, black},
      {693, 360, black},
      {640, 307, black},
      {640, 413, black}}},
    {"WorldPositionIsYUp",
     {2, 1},
     0,
     {1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{0, 0}, 3.6f},
     {{815, 235, red}, {865, 285, white}, {640, 360, black}, {787, 260, black}}},
    {"PivotBottomLeft",
     {0, 0},
     0,
     {1, 1},
     {0, 0},
     false,
     false,
     {{0, 0}, 3.6f},
     {{665, 285, red}, {715, 335, white}, {635, 335, black}, {665, 365, black}}},
    {"ScaleDoubles",
     {0, 0},
     0,
     {2, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{0, 0}, 3.6f},
     {{560, 335, red}, {720, 385, white}, {535, 360, black}, {745, 360, black}}},
    {"FlipX",
     {0, 0},
     0,
     {1, 1},
     {0.5f, 0.5f},
     true,
     false,
     {{0, 0}, 3.6f},
     {{615, 335, green}, {665, 335, red}, {615, 385, white}, {665, 385, blue}}},
    {"FlipY",
     {0, 0},
     0,
     {1, 1},
     {0.5f, 0.5f},
     false,
     true,
     {{0, 0}, 3.6f},
     {{615, 335, blue}, {665, 335, white}, {615, 385, red}, {665, 385, green}}},
    {"FlipMirrorsAboutThePivot",
     {0, 0},
     0,
     {1, 1},
     {0, 0},
     true,
     false,
     {{0, 0}, 3.6f},
     {{565, 285, green}, {615, 335, blue}, {665, 285, black}}},
    // A quarter turn counter-clockwise brings the top right quadrant to the top left.
    {"RotationCounterClockwise",
     {0, 0},
     90,
     {1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{0, 0}, 3.6f},
     {{615, 335, green}, {665, 335, white}, {615, 385, red}, {665, 385, blue}}},
    // Turned by 45 degrees the square becomes a diamond reaching 70 pixels along each axis.
    {"RotationDiamond",
     {0, 0},
     45,
     {1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{0, 0}, 3.6f},
     {{705, 360, white}, {575, 360, red}, {688, 312, black}, {592, 408, black}}},
    {"CameraPosition",
     {0, 0},
     0,
     {1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{1, -1}, 3.6f},
     {{515, 235, red}, {565, 285, white}, {640, 360, black}}},
    {"OrthographicSizeZooms",
     {0, 0},
     0,
     {1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{0, 0}, 7.2f},
     {{628, 348, red}, {652, 372, white}, {612, 360, black}, {668, 360, black}}},
};

class SpriteDrawing : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteDrawing, LandsWhereTheWorldPlacementSays) {
    const SpriteCase& c = GetParam();
    ScratchDir dir;
    WritePng(dir.file("quad.png"), 100, 100, quadrantColour);
    auto renderer = MakeOffscreen();
    // 100 pixels at 100 per unit make the sprite exactly one world unit wide and high, so a case's
    // scale is also its size in units.
    const Sprite sprite(ImageAssets::LoadTexture(dir.file("quad.png")), 100, c.pivot);

    renderer->Clear({0, 0, 0, 1});
    // Takes the size that MakeOffscreen uses by default; the two must agree or every probe is off.
    const Affine2D worldToPixels = c.view.WorldToPixels(1280, 720);
    // Applied from right to left: the sprite is first scaled, turned and placed in the world, then
    // taken to pixels.
    renderer->DrawSprite(sprite, worldToPixels * Affine2D::TRS(c.position, c.rotation, c.scale), {}, c.flipX,
                         c.flipY);
    const PixelBuffer frame = renderer->target().Capture();

    for (const Probe& p : c.probes)
        EXPECT_EQ(frame.at(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteDrawing, ::testing::ValuesIn(spriteCases), CaseName{});

struct TintCase {
    const char* name;
    Color tint;
    BlendMode blend;
    // On background 64, half alpha gives (255 + 64) / 2 = 159.5, so 160. Additive adds per channel
    // and stops at 255: 0 + 64 = 64, 127.5 + 64 = 191.5, so 192, and 255 + 64 becomes 255.
    Color32 expected;
    friend void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }
};

// Over a dark grey (64, 64, 64) background.
const TintCase tintCases[] = {
    {"OpaqueTintMultiplies", {1, 0.5f, 0, 1}, BlendMode::Alpha, {255, 128, 0, 255}},
    {"HalfAlphaBlends", {1, 1, 1, 0.5f}, BlendMode::Alpha, {160, 160, 160, 255}},
    {"AdditiveAdds", {0, 0.5f, 1, 1}, BlendMode::Additive, {64, 192, 255, 255}},
    {"ZeroAlphaLeavesTheBackground", {1, 1, 1, 0}, BlendMode::Alpha, {64, 64, 64, 255}},
};

class Tinting : public ::testing::TestWithParam<TintCase> {};

TEST_P(Tinting, ColoursAWhiteSprite) {
    const TintCase& c = GetParam();
    ScratchDir dir;
    WritePng(dir.file("white.png"), 10, 10, [](int, int) { return white; });
    auto renderer = MakeOffscreen({100, 100});
    const Sprite sprite(ImageAssets::LoadTexture(dir.file("white.png")));

    // Dividing by 255 makes the float colour come out as exactly 64 in 8 bits, the value the
    // expected colours are worked out from.
    renderer->Clear({64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1});
    renderer->DrawImage(sprite, Affine2D::Scale({100, 100}), {.tint = c.tint, .blend = c.blend});

    // Uses Near because results such as 159.5 may round either way.
    EXPECT_TRUE(Near(renderer->target().Capture().at(50, 50), c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Tinting, ::testing::ValuesIn(tintCases), CaseName{});

TEST(SpriteDrawingOrder, LaterDrawsCoverEarlierOnes) {
    ScratchDir dir;
    WritePng(dir.file("red.png"), 4, 4, [](int, int) { return red; });
    WritePng(dir.file("blue.png"), 4, 4, [](int, int) { return blue; });
    auto renderer = MakeOffscreen({100, 100});
    const Sprite below(ImageAssets::LoadTexture(dir.file("red.png")));
    const Sprite above(ImageAssets::LoadTexture(dir.file("blue.png")));

    renderer->Clear({0, 0, 0, 1});
    renderer->DrawImage(below, Affine2D::Scale({60, 60}));
    // The squares cover 0 to 60 and 30 to 90 on both axes and share 30 to 60. The probes below
    // take red alone, the shared part and blue alone, in that order.
    renderer->DrawImage(above, Affine2D::Translation({30, 30}) * Affine2D::Scale({60, 60}));
    const PixelBuffer frame = renderer->target().Capture();

    EXPECT_EQ(frame.at(10, 10), red);
    EXPECT_EQ(frame.at(45, 45), blue);
    EXPECT_EQ(frame.at(80, 80), blue);
}

TEST(SpriteRegion, DrawsOnlyItsPartOfTheTexture) {
    ScratchDir dir;
    WritePng(dir.file("quad.png"), 100, 100, quadrantColour);
    auto renderer = MakeOffscreen({100, 100});
    // The region is x, y, width and height in texture pixels from the top left, here the green
    // quadrant.
    const Sprite greenOnly(ImageAssets::LoadTexture(dir.file("quad.png")), TextureRegion{50, 0, 50, 50});

    renderer->Clear({0, 0, 0, 1});
    renderer->DrawImage(greenOnly, Affine2D::Scale({100, 100}));
    const PixelBuffer frame = renderer->target().Capture();

    // The points near the corners would show the other quadrants if the whole texture were drawn.
    // Writing std::pair on the first point is enough to fix the list's element type for the rest.
    for (const auto& [x, y] : {std::pair{2, 2}, {97, 2}, {2, 97}, {97, 97}, {50, 50}})
        EXPECT_EQ(frame.at(x, y), green);
}

}  // namespace
}  // namespace platform
