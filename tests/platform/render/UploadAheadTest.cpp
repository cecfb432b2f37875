#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SceneRenderTestSupport.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

using namespace platform::testing;

// Top half one colour, bottom half another, so that a band missing from the copy shows.
std::shared_ptr<const Sprite> TwoBands(const ScratchDir& dir, const std::string& name, int size, Color32 top,
                                       Color32 bottom) {
    WritePng(dir.file(name), size, size, [&](int, int y) { return y < size / 2 ? top : bottom; });
    return ImageAssets::LoadSprite(dir.file(name));
}

TEST(UploadAhead, ATexturePartlyUploadedAheadIsFinishedWhenFirstDrawnAndDrawsWhole) {
    ScratchDir dir;
    const auto partly = TwoBands(dir, "partly.png", 64, red, blue);
    const auto whole = TwoBands(dir, "whole.png", 64, green, white);
    partly->texture()->Decode();
    auto renderer = MakeOffscreen({64, 64});
    TextureUploads& uploads = renderer->textures();
    uploads.Ahead({partly->texture()});
    uploads.UploadAhead(64 * 4 * 16);
    EXPECT_EQ(uploads.waitingAhead(), 1u) << "a quarter of its rows is in";
    renderer->Clear({0, 0, 0, 1});
    renderer->DrawImage(*partly, Affine2D::Scale({64, 64}));
    EXPECT_EQ(renderer->target().Capture().at(32, 8), red);
    EXPECT_EQ(renderer->target().Capture().at(32, 56), blue);
    EXPECT_EQ(uploads.uploadsAtDraw(), 1u);

    uploads.Ahead({whole->texture()});
    uploads.UploadAhead(1 << 20);
    whole->texture()->Decode();
    EXPECT_EQ(uploads.waitingAhead(), 1u) << "it was not decoded before, so it waited";
    uploads.UploadAhead(1 << 20);
    EXPECT_EQ(uploads.waitingAhead(), 0u);
    renderer->DrawImage(*whole, Affine2D::Scale({64, 64}));
    EXPECT_EQ(renderer->target().Capture().at(32, 8), green);
    EXPECT_EQ(renderer->target().Capture().at(32, 56), white);
    EXPECT_EQ(uploads.uploadsAtDraw(), 1u) << "the whole copy was made ahead";
}

// A panel shown for the first time long after its scene was loaded: its images are decoded and
// uploaded by then, so the frame that shows it uploads nothing and decodes nothing.
TEST(UploadAhead, APanelFirstShownAfterItsSceneWasPreparedDrawsFromCopiesMadeAhead) {
    RenderScene scene({200, 100});
    scene.camera->orthographicSize(0.5f);
    scene.AddSprite(scene.Solid(green), {0, 0, 0});
    GameObject& panel = GameObject::Create("Panel");
    scene.AddSprite(TwoBands(scene.dir, "panel.png", 1024, red, blue), {0, 0, 0}, &panel.transform());
    panel.SetActive(false);
    const TextureUploads& uploads = scene.render->renderer().textures();

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    scene.Frame();
    int frames = 1;
    for (; scene.render->imagesPreparingAhead() > 0 && std::chrono::steady_clock::now() < until; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        scene.Frame();
    }
    ASSERT_EQ(scene.render->imagesPreparingAhead(), 0u);
    EXPECT_GE(frames, 2) << "4 MB of pixels take more than one frame's upload";
    EXPECT_TRUE(ImageAssets::TakeUndecoded().empty());
    const std::size_t atDraw = uploads.uploadsAtDraw();

    panel.SetActive(true);
    const PixelBuffer shown = scene.Frame();
    EXPECT_EQ(uploads.uploadsAtDraw(), atDraw);
    EXPECT_EQ(shown.at(100, 20), red);
    EXPECT_EQ(shown.at(100, 80), blue);
}

}  // namespace
}  // namespace platform
