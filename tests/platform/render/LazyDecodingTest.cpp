#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureDecoder.h"

namespace platform {
namespace {

using namespace platform::testing;

TEST(LazyDecoding, ASpriteIsCutFromItsHeaderAndDecodedWhenFirstDrawn) {
    ScratchDir dir;
    WritePng(dir.file("a.png"), 40, 20, [](int x, int) { return x < 20 ? red : blue; });
    const auto sprite = ImageAssets::LoadSprite(dir.file("a.png"));
    EXPECT_EQ(sprite->size(), Vec2(0.4f, 0.2f));
    EXPECT_FALSE(sprite->texture()->decoded());

    auto renderer = MakeOffscreen({40, 20});
    renderer->Clear({0, 0, 0, 1});
    renderer->DrawImage(*sprite, Affine2D::Scale({40, 20}));
    EXPECT_TRUE(sprite->texture()->decoded());
    EXPECT_EQ(renderer->target().Capture().at(5, 10), red);
    EXPECT_EQ(renderer->target().Capture().at(35, 10), blue);
    EXPECT_TRUE(ImageAssets::TakeWanted().empty()) << "nothing is left to decode ahead";
}

TEST(LazyDecoding, APngBrokenPastItsHeaderIsMagentaOfItsSizeAndOneErrorWhenFirstDrawn) {
    ScratchDir dir;
    const std::string path = dir.file("cut.png");
    WritePng(path, 30, 30, [](int, int) { return green; });
    std::filesystem::resize_file(path, 40);
    LogCapture log;
    const auto sprite = ImageAssets::LoadSprite(path);
    EXPECT_EQ(sprite->texture()->width(), 30);
    EXPECT_TRUE(log.errors.empty()) << "the header is sound";

    auto renderer = MakeOffscreen({30, 30});
    for (int frame = 0; frame < 2; ++frame) {
        renderer->Clear({0, 0, 0, 1});
        renderer->DrawImage(*sprite, Affine2D::Scale({30, 30}));
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    EXPECT_EQ(renderer->target().Capture().at(15, 15), magenta);
}

TEST(LazyDecoding, ImagesDecodedAheadOnOtherThreadsDrawAsThoseDecodedWhenDrawn) {
    ScratchDir dir;
    const Color32 colours[] = {red, green, blue, white, black, magenta};
    for (int i = 0; i < 6; ++i)
        WritePng(dir.file(std::to_string(i) + ".png"), 64, 64, [&](int, int) { return colours[i]; });
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 6; ++i) sprites.push_back(ImageAssets::LoadSprite(dir.file(std::to_string(i) + ".png")));
    EXPECT_TRUE(ImageAssets::TakeWanted().empty()) << "loading asks for nothing ahead";
    for (const auto& sprite : sprites) ImageAssets::Want(sprite->texture());
    ImageAssets::Want(sprites[0]->texture());
    const std::vector<std::shared_ptr<const Texture>> ahead = ImageAssets::TakeWanted();
    EXPECT_EQ(ahead.size(), 6u) << "each once";

    auto renderer = MakeOffscreen({10, 10});
    {
        TextureDecoder decoder;
        decoder.Add(ahead);
        // Drawn while the decoder works: each image is decoded once, by whichever comes first.
        for (int i = 0; i < 6; ++i) {
            renderer->Clear({0, 0, 0, 1});
            renderer->DrawImage(*sprites[static_cast<std::size_t>(5 - i)], Affine2D::Scale({10, 10}));
            EXPECT_EQ(renderer->target().Capture().at(5, 5), colours[5 - i]);
        }
        decoder.Wait();
        EXPECT_EQ(decoder.Pending(), 0u);
    }
    for (const auto& texture : ahead) EXPECT_TRUE(texture->decoded());
}

}  // namespace
}  // namespace platform
