/*
 * Checks how partial fills of an image come out in pixels. Each table row pairs a fill method and
 * amount with the expected result; the parameterised test draws a white image on black offscreen,
 * captures the frame, probes four points and then counts the white pixels. The probes tell which
 * part is filled, the count tells how much. A separate test with a two-coloured texture shows that
 * a fill cuts the image and doesn't shrink it.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "RenderTestSupport.h"

namespace platform {
namespace {

using namespace platform::testing;

struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    // Which quadrant probes show the image: top left, top right, bottom left, bottom right.
    bool topLeft, topRight, bottomLeft, bottomRight;
    // Share of the image's 200 x 200 pixels covered.
    double coverage;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure,
    // where it would otherwise dump the struct's raw bytes.
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

const FillCase fillCases[] = {
    {"NoneShowsAll", FillMethod::None, 0.3f, true, true, true, true, 1.0},
    {"HorizontalHalf", FillMethod::Horizontal, 0.5f, true, false, true, false, 0.5},
    {"HorizontalQuarter", FillMethod::Horizontal, 0.25f, true, false, true, false, 0.25},
    {"HorizontalFull", FillMethod::Horizontal, 1, true, true, true, true, 1.0},
    {"HorizontalZero", FillMethod::Horizontal, 0, false, false, false, false, 0.0},
    {"HorizontalClampsAboveOne", FillMethod::Horizontal, 1.5f, true, true, true, true, 1.0},
    {"RadialQuarterIsTopRight", FillMethod::Radial360, 0.25f, false, true, false, false, 0.25},
    {"RadialHalfIsRightHalf", FillMethod::Radial360, 0.5f, false, true, false, true, 0.5},
    {"RadialThreeQuarters", FillMethod::Radial360, 0.75f, false, true, true, true, 0.75},
    {"RadialEighthEndsAtTheCorner", FillMethod::Radial360, 0.125f, false, false, false, false, 0.125},
    {"RadialFull", FillMethod::Radial360, 1, true, true, true, true, 1.0},
    {"RadialZero", FillMethod::Radial360, 0, false, false, false, false, 0.0},
};

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, ShowsItsShareOfTheImage) {
    const FillCase& c = GetParam();
    ScratchDir dir;
    WritePng(dir.file("white.png"), 8, 8, [](int, int) { return white; });
    auto renderer = MakeOffscreen({300, 300});
    const Sprite sprite(ImageAssets::LoadTexture(dir.file("white.png")));

    renderer->Clear({0, 0, 0, 1});
    // The unit square is scaled first and then moved, so the image covers pixels 50 to 249 on both
    // axes, centred on 150.
    renderer->DrawImage(sprite, Affine2D::Translation({50, 50}) * Affine2D::Scale({200, 200}),
                        {.fill = c.method, .fillAmount = c.amount});
    const PixelBuffer frame = renderer->target().Capture();

    const auto shown = [&](int x, int y) { return frame.at(x, y) == white; };
    // Each probe lies 70 pixels from the centre on both axes. An eighth of a turn ends on that
    // diagonal and so reaches no probe, while a quarter shows the top right one.
    EXPECT_EQ(shown(80, 80), c.topLeft);
    EXPECT_EQ(shown(220, 80), c.topRight);
    EXPECT_EQ(shown(80, 220), c.bottomLeft);
    EXPECT_EQ(shown(220, 220), c.bottomRight);
    int covered = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (!shown(x, y)) continue;
            const bool inImage = x >= 50 && x < 250 && y >= 50 && y < 250;
            ++(inImage ? covered : outside);
        }
    EXPECT_EQ(outside, 0);
    // 0.01 of the image is 400 pixels, or two full columns, which leaves room for the stepped edge
    // of a radial wedge.
    EXPECT_NEAR(covered / 40000.0, c.coverage, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fill, ::testing::ValuesIn(fillCases), CaseName{});

TEST(HorizontalFill, ShowsTheLeftHalfOfTheTextureNotASquashedWhole) {
    ScratchDir dir;
    // Left half red, right half blue.
    WritePng(dir.file("halves.png"), 100, 10, [](int x, int) { return x < 50 ? red : blue; });
    auto renderer = MakeOffscreen({200, 20});
    const Sprite sprite(ImageAssets::LoadTexture(dir.file("halves.png")));

    renderer->Clear({0, 0, 0, 1});
    renderer->DrawImage(sprite, Affine2D::Scale({200, 20}),
                        {.fill = FillMethod::Horizontal, .fillAmount = 0.5f});
    const PixelBuffer frame = renderer->target().Capture();

    EXPECT_EQ(frame.at(5, 10), red);
    // The fill ends at x = 100. A whole texture squashed into that width would turn blue at x =
    // 50, so red at 95 proves the cut.
    EXPECT_EQ(frame.at(95, 10), red);
    EXPECT_EQ(frame.at(105, 10), black);
}

}  // namespace
}  // namespace platform
