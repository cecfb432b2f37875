/*
 * Draws labels into offscreen targets and checks where the ink lands, how often text is really
 * rendered and what happens with a missing font or an empty string. Placement tests clear to
 * black, draw, capture the target and reduce the picture to an Ink, a pixel count with a bounding
 * box. Caching tests ignore the pixels and read the renderer's textRenders() counter, which
 * depends on the Present() calls that end a frame.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "RenderTestSupport.h"

namespace platform {
namespace {

using namespace platform::testing;

// The tests that expect ink need this font installed at exactly this path.
const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The box starts inverted, so the first ink pixel replaces all four sides through min and max.
// When nothing was drawn, count stays 0 and the sides keep these start values, so check count
// before trusting them.
struct Ink {
    int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

Ink inkOf(const PixelBuffer& frame) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // Anything not exactly black counts, including the faint pixels at glyph edges. The
            // target must therefore have been cleared to opaque black first.
            if (frame.at(x, y) == black) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// The label's rectangle fills the whole 400 by 200 target, and the alignment test repeats these
// two numbers in its expectations.
Ink drawLabel(const TextStyle& style, std::string_view text = "Week 0") {
    auto renderer = MakeOffscreen({400, 200});
    renderer->Clear({0, 0, 0, 1});
    renderer->DrawText(text, {0, 0, 400, 200}, style);
    return inkOf(renderer->target().Capture());
}

TEST(Text, RendersInkInItsColourInsideTheRectangle) {
    auto renderer = MakeOffscreen({400, 200});
    renderer->Clear({0, 0, 0, 1});
    renderer->DrawText("Week 0", {100, 50, 200, 100},
                       {.fontPath = font, .pixelSize = 32, .color = {0, 1, 0, 1}});
    const PixelBuffer frame = renderer->target().Capture();

    const Ink ink = inkOf(frame);
    EXPECT_GT(ink.count, 200);
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.right, 300);
    EXPECT_GE(ink.top, 50);
    EXPECT_LE(ink.bottom, 150);
    // Green may vary, since glyph edges blend with the background. Red or blue in a pixel would
    // mean that the text colour was not applied.
    for (const Color32 pixel : frame.pixels) EXPECT_TRUE(pixel.r == 0 && pixel.b == 0) << "only green ink";
}

struct AlignmentCase {
    const char* name;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    bool nearLeft, nearRight, nearTop, nearBottom;
    friend void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }
};

const AlignmentCase alignmentCases[] = {
    {"LeftTop", HorizontalAlignment::Left, VerticalAlignment::Top, true, false, true, false},
    {"CentreMiddle", HorizontalAlignment::Centre, VerticalAlignment::Middle, false, false, false, false},
    {"RightBottom", HorizontalAlignment::Right, VerticalAlignment::Bottom, false, true, false, true},
};

class TextAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignment, PlacesTheLabelInsideItsRectangle) {
    const AlignmentCase& c = GetParam();
    const Ink ink =
        drawLabel({.fontPath = font, .pixelSize = 32, .horizontal = c.horizontal, .vertical = c.vertical});

    ASSERT_GT(ink.count, 0);
    const int margin = 20;
    // Each flag must match in both directions: a left-aligned label has ink within 20 pixels of
    // the left side and none within 20 of the right. The centred case touches no side, so its
    // midpoint is checked separately below.
    EXPECT_EQ(ink.left < margin, c.nearLeft);
    EXPECT_EQ(ink.right > 400 - margin, c.nearRight);
    EXPECT_EQ(ink.top < margin, c.nearTop);
    EXPECT_EQ(ink.bottom > 200 - margin, c.nearBottom);
    if (c.horizontal == HorizontalAlignment::Centre) {
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 4);
    }
    if (c.vertical == VerticalAlignment::Middle) {
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 100, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment, ::testing::ValuesIn(alignmentCases), CaseName{});

TEST(Text, SameLabelEachFrameIsRenderedOnce) {
    auto renderer = MakeOffscreen({200, 100});
    const TextStyle style{.fontPath = font, .pixelSize = 20};
    for (int frame = 0; frame < 5; ++frame) {
        renderer->Clear({0, 0, 0, 1});
        renderer->DrawText("Score", {0, 0, 200, 100}, style);
        // This label differs from the one above in colour and rectangle but not in text, font or
        // size. Ten draws over five frames still count as one render, so colour and position must
        // not be part of what identifies a rendered label.
        renderer->DrawText("Score", {0, 50, 200, 50},
                           {.fontPath = font, .pixelSize = 20, .color = {1, 0, 0, 1}});
        renderer->Present();
    }
    EXPECT_EQ(renderer->textRenders(), 1u);

    // A new size and a new text each need their own render, which takes the counter from 1 to 3.
    renderer->DrawText("Score", {0, 0, 200, 100}, {.fontPath = font, .pixelSize = 30});
    renderer->DrawText("Best", {0, 0, 200, 100}, style);
    EXPECT_EQ(renderer->textRenders(), 3u);
}

TEST(Text, LabelsNotDrawnInAFrameAreRenderedAgainLater) {
    auto renderer = MakeOffscreen({200, 100});
    const TextStyle style{.fontPath = font, .pixelSize = 20};
    renderer->DrawText("1", {0, 0, 200, 100}, style);
    renderer->Present();
    // The first Present() ends the frame that used the label. The second ends a frame without it,
    // after which the rendered label is dropped and the next draw counts again.
    renderer->Present();
    renderer->DrawText("1", {0, 0, 200, 100}, style);
    EXPECT_EQ(renderer->textRenders(), 2u);
}

TEST(Text, MissingFontIsOneErrorNamingTheFileAndDrawsNothing) {
    LogCapture log;
    auto renderer = MakeOffscreen({200, 100});
    renderer->Clear({0, 0, 0, 1});
    const TextStyle style{.fontPath = "/nowhere/missing.ttf", .pixelSize = 20};
    renderer->DrawText("A", {0, 0, 200, 100}, style);
    // The text differs from the first label, so the single error shows that the failure is
    // remembered per font and not per label.
    renderer->DrawText("B", {0, 0, 200, 100}, style);

    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nowhere/missing.ttf"), std::string::npos);
    EXPECT_EQ(inkOf(renderer->target().Capture()).count, 0);
}

TEST(Text, EmptyTextDrawsNothingAndLogsNothing) {
    LogCapture log;
    // The font is valid here, so the missing ink comes from the empty text alone.
    const Ink ink = drawLabel({.fontPath = font}, "");
    EXPECT_EQ(ink.count, 0);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace platform
