#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SceneRenderTestSupport.h"
#include "platform/render/ImagesAhead.h"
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

// A panel shown for the first time long after its scene began: nothing of it is decoded or
// uploaded while it is hidden, and the frame that first shows it draws it whole.
TEST(UploadAhead, AHiddenPanelsImageWaitsUntilItIsShownAndThenDrawsWholeInThatFrame) {
    RenderScene scene({200, 100});
    scene.camera->orthographicSize(0.5f);
    scene.AddSprite(scene.Solid(green), {0, 0, 0});
    GameObject& panel = GameObject::Create("Panel");
    const auto image = TwoBands(scene.dir, "panel.png", 1024, red, blue);
    scene.AddSprite(image, {0, 0, 0}, &panel.transform());
    panel.SetActive(false);
    const TextureUploads& uploads = scene.render->renderer().textures();
    for (int frame = 0; frame < 3; ++frame) scene.Frame();
    EXPECT_FALSE(image->texture()->decoded());
    EXPECT_EQ(scene.render->imagesPreparingAhead(), 0u);
    const std::size_t atDraw = uploads.uploadsAtDraw();

    panel.SetActive(true);
    const PixelBuffer shown = scene.Frame();
    EXPECT_EQ(uploads.uploadsAtDraw(), atDraw + 1);
    EXPECT_EQ(shown.at(100, 20), red);
    EXPECT_EQ(shown.at(100, 80), blue);
}

// Ten 4 MB images asked for at once: the decoder is handed one only once the one before is
// uploaded, so that decoded pixels never pile up, and in the end all are uploaded ahead of any draw.
TEST(UploadAhead, ImagesAskedForAheadAreDecodedOnlyAsFarAheadAsTheUploadsGo) {
    RenderScene scene({64, 64});
    std::vector<std::shared_ptr<const Sprite>> images;
    for (int i = 0; i < 10; ++i)
        images.push_back(TwoBands(scene.dir, "big" + std::to_string(i) + ".png", 1024, red, blue));
    ImagesAhead::Want(images);
    ImagesAhead::Want(images.front());
    const auto decoded = [&images] {
        return std::count_if(images.begin(), images.end(), [](const auto& i) { return i->texture()->decoded(); });
    };
    const TextureUploads& uploads = scene.render->renderer().textures();
    scene.Frame();
    // Long enough for a few threads to decode all ten, were they handed them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(decoded(), 1) << "one frame's upload of pixels ahead at most (or one image larger than that)";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (scene.render->imagesPreparingAhead() > 0 && std::chrono::steady_clock::now() < until) {
        EXPECT_LE(uploads.waitingAhead(), 1u);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        scene.Frame();
    }
    ASSERT_EQ(scene.render->imagesPreparingAhead(), 0u);
    EXPECT_EQ(decoded(), 10);
    EXPECT_EQ(uploads.uploadsAtDraw(), 0u) << "nothing was drawn";
    EXPECT_TRUE(ImageAssets::TakeWanted().empty());
}

}  // namespace
}  // namespace platform
