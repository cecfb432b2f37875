/*
 * Checks when an image file is decoded and which pixels come out. Loading a sprite takes only the
 * size from the file; the pixels follow at the first draw, or earlier on a TextureDecoder given
 * the textures that went through Want and TakeWanted. The tests observe this through decoded(),
 * the error log and captured pixels. One test calls the file reader directly and compares formats.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/render/src/ImageFile.h"
#include "RenderTestSupport.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureDecoder.h"

namespace platform {
namespace {

using namespace platform::testing;

TEST(LazyDecoding, ASpriteIsCutFromItsHeaderAndDecodedWhenFirstDrawn) {
    ScratchDir dir;
    // Two halves in different colours, so that the captured pixels also show that the image is not
    // mirrored.
    WritePng(dir.file("a.png"), 40, 20, [](int x, int) { return x < 20 ? red : blue; });
    const auto sprite = ImageAssets::LoadSprite(dir.file("a.png"));
    // 40 by 20 pixels make 0.4 by 0.2 units, that is 100 pixels to the unit, known here before any
    // pixel is decoded.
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
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all. Cutting at
    // 40 keeps the width and height but loses the image data.
    std::filesystem::resize_file(path, 40);
    LogCapture log;
    const auto sprite = ImageAssets::LoadSprite(path);
    EXPECT_EQ(sprite->texture()->width(), 30);
    EXPECT_TRUE(log.errors.empty()) << "the header is sound";

    auto renderer = MakeOffscreen({30, 30});
    // Drawn twice because the failure has to be remembered: a second attempt at decoding would log
    // a second error.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->Clear({0, 0, 0, 1});
        renderer->DrawImage(*sprite, Affine2D::Scale({30, 30}));
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    EXPECT_EQ(renderer->target().Capture().at(15, 15), magenta);
}

// Files of several kinds: what LoadRgbaImageFile gives (libpng for a PNG, SDL_image for the rest) is
// what SDL_image alone reads from them, pixel for pixel as RGBA.
TEST(LazyDecoding, AnImageFileDecodesToThePixelsSdlImageReadsFromIt) {
    ScratchDir dir;
    const auto gradient = [](SDL_Surface* surface) {
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                // At 30 by 20 no channel wraps: red reaches 232, green 152 and alpha 173, while
                // blue falls to 139. Formats without alpha simply lose the last value.
                const Uint32 value = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 8), static_cast<Uint8>(y * 8),
                                                 static_cast<Uint8>(255 - x * 4), static_cast<Uint8>(x * 4 + y * 3));
                // Rows are found by pitch, which may exceed the width in bytes, and only as many
                // bytes as the format holds are copied: 3 for RGB24, where 4 would run into the
                // next pixel.
                std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                            &value, surface->format->BytesPerPixel);
            }
    };
    // The last case saves a BMP under a .png name, so the reader has to go by the content:
    // choosing libpng by the extension would fail on it.
    const struct {
        const char* name;
        Uint32 format;
        bool bmp;
    } cases[] = {
        {"rgba.png", SDL_PIXELFORMAT_RGBA32, false},
        {"rgb.png", SDL_PIXELFORMAT_RGB24, false},
        {"palette.png", SDL_PIXELFORMAT_INDEX8, false},
        {"bitmap.png", SDL_PIXELFORMAT_RGB24, true},
    };
    for (const auto& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, SDL_BITSPERPIXEL(c.format), c.format);
        ASSERT_NE(surface, nullptr) << c.name;
        // Only the INDEX8 case has a palette. Its pixels are indices rather than colours, the
        // highest being 29 * 7 + 19 = 222, within the 256 entries set here.
        if (surface->format->palette) {
            SDL_Color colours[256];
            for (int i = 0; i < 256; ++i)
                colours[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 3), 255};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
            for (int y = 0; y < surface->h; ++y)
                for (int x = 0; x < surface->w; ++x)
                    static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x] = static_cast<Uint8>(x * 7 + y);
        } else {
            gradient(surface);
        }
        const std::string path = dir.file(c.name);
        ASSERT_EQ(c.bmp ? SDL_SaveBMP(surface, path.c_str()) : IMG_SavePNG(surface, path.c_str()), 0) << c.name;
        SDL_FreeSurface(surface);

        std::string error;
        // The surface returned belongs to the caller, who releases it with FreeImage below; on
        // failure it is null and error says why.
        SDL_Surface* rgba = LoadRgbaImageFile(path, error);
        ASSERT_NE(rgba, nullptr) << c.name << ": " << error;
        EXPECT_EQ(rgba->format->format, SDL_PIXELFORMAT_RGBA32) << c.name;
        // Serves as the reference for every case, the BMP included, despite its name.
        const PixelBuffer expected = ReadPng(path);
        ASSERT_EQ(expected.width, rgba->w) << c.name;
        ASSERT_EQ(expected.height, rgba->h) << c.name;
        // Mismatches are counted so that a bad decode gives one failure for the file instead of up
        // to 600.
        int wrong = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                Color32 got;
                std::memcpy(&got, static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
                if (!(got == expected.at(x, y))) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.name;
        FreeImage(rgba);
    }
}

TEST(LazyDecoding, ImagesDecodedAheadOnOtherThreadsDrawAsThoseDecodedWhenDrawn) {
    ScratchDir dir;
    const Color32 colours[] = {red, green, blue, white, black, magenta};
    // Each image has one colour of its own, so a single captured pixel tells which image was
    // drawn.
    for (int i = 0; i < 6; ++i)
        WritePng(dir.file(std::to_string(i) + ".png"), 64, 64, [&](int, int) { return colours[i]; });
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 6; ++i) sprites.push_back(ImageAssets::LoadSprite(dir.file(std::to_string(i) + ".png")));
    EXPECT_TRUE(ImageAssets::TakeWanted().empty()) << "loading asks for nothing ahead";
    for (const auto& sprite : sprites) ImageAssets::Want(sprite->texture());
    // The first texture is asked for a second time, to show that a repeated wish adds no second
    // entry.
    ImageAssets::Want(sprites[0]->texture());
    const std::vector<std::shared_ptr<const Texture>> ahead = ImageAssets::TakeWanted();
    EXPECT_EQ(ahead.size(), 6u) << "each once";

    auto renderer = MakeOffscreen({10, 10});
    {
        // The decoder lives only inside this block, so the check after it also shows that the
        // decoded state outlasts the decoder.
        TextureDecoder decoder;
        decoder.Add(ahead);
        // Drawn while the decoder works: each image is decoded once, by whichever comes first.
        for (int i = 0; i < 6; ++i) {
            renderer->Clear({0, 0, 0, 1});
            // Goes from the last image to the first, against the order in which they were wanted,
            // so that a draw may reach an image before the decoder does.
            renderer->DrawImage(*sprites[static_cast<std::size_t>(5 - i)], Affine2D::Scale({10, 10}));
            EXPECT_EQ(renderer->target().Capture().at(5, 5), colours[5 - i]);
        }
        // Pending is certain to be zero only after this wait, since the draws may finish while the
        // decoder is still busy.
        decoder.Wait();
        EXPECT_EQ(decoder.Pending(), 0u);
    }
    for (const auto& texture : ahead) EXPECT_TRUE(texture->decoded());
}

}  // namespace
}  // namespace platform
