/*
 * Checks that a target's frame survives being captured, saved and read back, and that a window and
 * an offscreen target draw the same pixels. drawScene issues one fixed mix of draws to whichever
 * renderer it is given, so the PNG round trip and the window comparison cover the same features.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/OrthographicView.h"
#include "platform/render/WindowTarget.h"

namespace platform {
namespace {

using namespace platform::testing;

// Read from the system, so the label depends on this font being installed at this path.
const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A little of everything: sprites turned, tinted and half transparent, fills, shapes and a label.
void drawScene(Renderer& renderer, const std::string& png) {
    const auto sprite = ImageAssets::LoadSprite(png);
    const PixelSize size = renderer.size();
    // Only the two sprites go through this transform, their own placement being applied first; the
    // images, shapes and label that follow are placed in pixels.
    const Affine2D world = OrthographicView{{0, 0}, 3.6f}.WorldToPixels(size.width, size.height);
    renderer.Clear({0.1f, 0.2f, 0.3f, 1});
    renderer.DrawSprite(*sprite, world * Affine2D::TRS({-3, 1}, 30, {2, 2}), {.tint = {1, 1, 1, 0.5f}});
    renderer.DrawSprite(*sprite, world * Affine2D::TRS({2, -1}, 0, {1, 1}), {.tint = {1, 0.2f, 0.2f, 1}},
                        true);
    // The scale stretches the image to 200 by 40 pixels, of which a fill of 0.6 shows 120 across.
    renderer.DrawImage(*sprite, Affine2D::Translation({900, 500}) * Affine2D::Scale({200, 40}),
                       {.fill = FillMethod::Horizontal, .fillAmount = 0.6f});
    renderer.DrawImage(*sprite, Affine2D::Translation({100, 500}) * Affine2D::Scale({150, 150}),
                       {.fill = FillMethod::Radial360, .fillAmount = 0.7f});
    renderer.FillRect({10, 10, 200, 30}, {0, 1, 0, 0.5f});
    renderer.DrawRect({10, 60, 200, 30}, {1, 1, 0, 1});
    // Runs from corner to corner of a 1280 by 720 frame, the size both callers draw at.
    renderer.DrawLine({0, 719}, {1279, 0}, {1, 1, 1, 1});
    renderer.DrawText("Week 3", {400, 20, 480, 80},
                      {.fontPath = font, .pixelSize = 40, .horizontal = HorizontalAlignment::Centre});
}

// The tests ask for 60 by 60 pixels, where red and green reach 236 and alpha 246. From 64 on the
// products would pass 255 and wrap round. Alpha starts at 128, so the image is partly transparent
// throughout and blending is tested too.
Color32 gradient(int x, int y) {
    return {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 200,
            static_cast<std::uint8_t>(128 + x * 2)};
}

TEST(Png, WrittenFrameReadsBackAsTheFrame) {
    ScratchDir dir;
    WritePng(dir.file("s.png"), 60, 60, gradient);
    auto renderer = MakeOffscreen();
    drawScene(*renderer, dir.file("s.png"));

    ASSERT_TRUE(renderer->target().SavePng(dir.file("frame.png")));
    // Nothing is drawn between saving and capturing, so both see the same frame.
    const PixelBuffer frame = renderer->target().Capture();
    const PixelBuffer written = ReadPng(dir.file("frame.png"));

    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
    EXPECT_TRUE(written == frame);
}

TEST(Png, UnwritablePathIsAnErrorNamingIt) {
    LogCapture log;
    auto renderer = MakeOffscreen({10, 10});
    EXPECT_FALSE(renderer->target().SavePng("/nowhere/at/all/frame.png"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nowhere/at/all/frame.png"), std::string::npos);
}

TEST(Offscreen, HasTheSizeItWasMadeWithAndKeepsTheFrameAfterPresent) {
    auto renderer = MakeOffscreen({320, 200});
    EXPECT_EQ(renderer->size(), (PixelSize{320, 200}));
    renderer->Clear({1, 0, 0, 1});
    renderer->Present();
    // The last pixel of a 320 by 200 frame, which shows that the clear reached the far corner.
    EXPECT_EQ(renderer->target().Capture().at(319, 199), red);
    EXPECT_EQ(MakeOffscreen()->size(), (PixelSize{1280, 720}));
}

// The desktop window on SDL's display-less driver, which draws through the software renderer.
class Window : public ::testing::Test {
protected:
    // SDL chooses its driver when video is initialised, so the hint has to be set before a test
    // makes its window.
    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

TEST_F(Window, OpensLandscapeAtTheDefaultSizeAndResizes) {
    WindowTarget window;
    EXPECT_EQ(window.windowSize(), (PixelSize{1280, 720}));
    EXPECT_EQ(window.size(), (PixelSize{1280, 720}));
    EXPECT_TRUE(window.vsync());
    // Neither the default size nor the dummy screen's, so the last check can tell that leaving
    // fullscreen restored this very size.
    window.windowSize({800, 600});
    EXPECT_EQ(window.windowSize(), (PixelSize{800, 600}));
    window.vsync(false);
    EXPECT_FALSE(window.vsync());
    window.ToggleFullscreen();
    EXPECT_TRUE(window.fullscreen());
    EXPECT_EQ(window.windowSize(), (PixelSize{1024, 768})) << "the dummy driver's screen, whole";
    EXPECT_EQ(window.size(), (PixelSize{1024, 768}));
    window.ToggleFullscreen();
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(window.windowSize(), (PixelSize{800, 600})) << "the window as it was";
}

TEST_F(Window, DrawsExactlyAsOffscreen) {
    ScratchDir dir;
    WritePng(dir.file("s.png"), 60, 60, gradient);
    // The window keeps its default size, which has to equal that of MakeOffscreen: drawScene
    // derives its transform from the renderer's size, and the captures are compared whole.
    Renderer window(std::make_unique<WindowTarget>(WindowSettings{.vsync = false}));
    auto offscreen = MakeOffscreen();
    drawScene(window, dir.file("s.png"));
    drawScene(*offscreen, dir.file("s.png"));

    EXPECT_TRUE(window.target().Capture() == offscreen->target().Capture());
}

}  // namespace
}  // namespace platform
