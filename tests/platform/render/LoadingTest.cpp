/*
 * Checks what loading gives for good, broken and reloaded files. Textures and sprites are shared
 * by path, a texture that can't be read becomes a magenta placeholder with one logged error, and a
 * JSON file beside the image sets a sprite's scale and pivot. Two tables drive the broken and
 * sidecar cases. The lifetime tests then draw one sprite in successive renderers, and one path
 * whose file changes between loads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CaseName.h"
#include "RenderTestSupport.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

using namespace platform::testing;

void writeText(const std::string& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before a test loads it.
    std::ofstream(path) << text;
}

TEST(TextureLoading, SamePathGivesTheSameTexture) {
    ScratchDir dir;
    WritePng(dir.file("a.png"), 3, 2, [](int, int) { return red; });

    const auto first = ImageAssets::LoadTexture(dir.file("a.png"));
    // Compares the shared pointers themselves, so an equal copy of the texture wouldn't pass.
    EXPECT_EQ(first, ImageAssets::LoadTexture(dir.file("a.png")));
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(ImageAssets::LoadSprite(dir.file("a.png")), ImageAssets::LoadSprite(dir.file("a.png")));
}

struct BrokenCase {
    const char* name;
    const char* contents;  // nullptr: no file at all
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

const BrokenCase brokenCases[] = {{"Missing", nullptr}, {"NotAPng", "plain text"}, {"Empty", ""}};

class BrokenTexture : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTexture, IsOneErrorNamingTheFileAndAMagentaPlaceholder) {
    ScratchDir dir;
    const std::string path = dir.file("broken.png");
    if (GetParam().contents) writeText(path, GetParam().contents);
    // Starts listening before the first load, because the error may be logged by the load or by
    // the draw and both have to be counted.
    LogCapture log;
    auto renderer = MakeOffscreen({100, 100});

    const auto sprite = ImageAssets::LoadSprite(path);
    // Loads the path again as a sprite and as a texture: the failure is kept with the path, so
    // three loads still give one error.
    ImageAssets::LoadSprite(path);
    ImageAssets::LoadTexture(path);
    renderer->Clear({0, 0, 0, 1});
    renderer->DrawImage(*sprite, Affine2D::Scale({100, 100}));

    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos);
    EXPECT_EQ(sprite->texture()->width(), Texture::placeholderSize);
    EXPECT_EQ(renderer->target().Capture().at(50, 50), magenta);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTexture, ::testing::ValuesIn(brokenCases), CaseName{});

struct SidecarCase {
    const char* name;
    const char* contents;  // nullptr: no sidecar
    float pixelsPerUnit;
    Vec2 pivot;
    // When set, the whole sidecar is rejected: one error names it and the sprite gets the
    // defaults, 100 pixels per unit and a centred pivot.
    bool broken;
    friend void PrintTo(const SidecarCase& c, std::ostream* os) { *os << c.name; }
};

const SidecarCase sidecarCases[] = {
    {"Absent", nullptr, 100, {0.5f, 0.5f}, false},
    {"Both", R"({"pixelsPerUnit": 50, "pivot": [0, 1]})", 50, {0, 1}, false},
    {"PivotOnly", R"({"pivot": [0.25, 0.75]})", 100, {0.25f, 0.75f}, false},
    {"NotJson", "{pixelsPerUnit", 100, {0.5f, 0.5f}, true},
    {"NotAnObject", "[1, 2]", 100, {0.5f, 0.5f}, true},
    {"ZeroPixelsPerUnit", R"({"pixelsPerUnit": 0})", 100, {0.5f, 0.5f}, true},
    {"PivotOfThree", R"({"pivot": [0, 0, 0]})", 100, {0.5f, 0.5f}, true},
    {"PivotOfText", R"({"pivot": ["a", 0]})", 100, {0.5f, 0.5f}, true},
};

class Sidecar : public ::testing::TestWithParam<SidecarCase> {};

TEST_P(Sidecar, CutsTheSpriteOrIsAnErrorNamingIt) {
    const SidecarCase& c = GetParam();
    ScratchDir dir;
    WritePng(dir.file("note.png"), 40, 20, [](int, int) { return white; });
    // The sidecar is found by name: same directory and stem as the image, with .json for .png. It
    // must exist before the sprite is loaded.
    if (c.contents) writeText(dir.file("note.json"), c.contents);
    LogCapture log;

    const auto sprite = ImageAssets::LoadSprite(dir.file("note.png"));

    EXPECT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_EQ(sprite->pivot(), c.pivot);
    // With 50 pixels per unit, 40 x 20 pixels give 0.8 x 0.4 units; with the default 100 they give
    // 0.4 x 0.2.
    EXPECT_EQ(sprite->size(), Vec2(40 / c.pixelsPerUnit, 20 / c.pixelsPerUnit));
    ASSERT_EQ(log.errors.size(), c.broken ? 1u : 0u);
    if (c.broken) {
        EXPECT_NE(log.errors[0].find(dir.file("note.json")), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Sidecar, ::testing::ValuesIn(sidecarCases), CaseName{});

TEST(TextureLifetime, ASpriteOutlivesItsRendererAndDrawsInTheNextOne) {
    ScratchDir dir;
    WritePng(dir.file("a.png"), 2, 2, [](int, int) { return red; });
    const auto sprite = ImageAssets::LoadSprite(dir.file("a.png"));
    // The first renderer is destroyed at the end of its round. Whatever the texture held for it
    // must not be reused by the second, which has to upload the pixels again.
    for (int round = 0; round < 2; ++round) {
        auto renderer = MakeOffscreen({10, 10});
        renderer->Clear({0, 0, 0, 1});
        renderer->DrawImage(*sprite, Affine2D::Scale({10, 10}));
        EXPECT_EQ(renderer->target().Capture().at(5, 5), red) << "renderer " << round;
    }
}

TEST(TextureLifetime, ATextureLoadedAgainAfterClearIsUploadedAfresh) {
    ScratchDir dir;
    auto renderer = MakeOffscreen({10, 10});
    for (const Color32 colour : {red, blue}) {
        WritePng(dir.file("a.png"), 2, 2, [&](int, int) { return colour; });
        // Without this the second round could get the red image back, since the path is the same
        // and only the file's contents have changed.
        ImageAssets::Clear();
        renderer->Clear({0, 0, 0, 1});
        renderer->DrawImage(*ImageAssets::LoadSprite(dir.file("a.png")), Affine2D::Scale({10, 10}));
        // Ends the frame, so the next round draws the new texture in a later frame of the same
        // renderer.
        renderer->Present();
        EXPECT_EQ(renderer->target().Capture().at(5, 5), colour);
    }
}

}  // namespace
}  // namespace platform
