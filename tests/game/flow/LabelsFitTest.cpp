// Labels that fit where they stand, seen in the game's own screenshots: a long song title stops
// short of the Play button (cut with "…", whole while its entry has the focus), a Japanese title
// is drawn in glyphs rather than empty boxes, and the privacy policy keeps inside its card on
// every screen size.
#include <string>

#include "../GameRun.h"
#include "OggWriter.h"
#include "Picture.h"

namespace {

using platform::Color32;
using platform::PixelBuffer;
using platform::test::CountNear;

const Color32 white{0xff, 0xff, 0xff, 0xff};

class LabelsFit : public GameRunTest {
protected:
    // The song list with the player's songs of these titles, the list wheeled down two rows so
    // that the first two of them take its second and third rows; `script` goes on from 2.5 s.
    PixelBuffer songList(const std::vector<std::string>& titles, const std::string& script = "") {
        const std::filesystem::path folder = work() / "songs";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (size_t i = 0; i < titles.size(); ++i)
            platform::test::WriteOgg(folder / ("song" + std::to_string(i) + ".ogg"), 0.2, {{"TITLE", titles[i]}});
        const std::filesystem::path picture = work() / "list.png";
        Play("--scene Round --songs '" + folder.string() + "' --screenshot '" + picture.string() + "' --at 3.5",
             "2 wheel -2\n" + script + "4 quit\n");
        auto pixels = platform::test::ReadPicture(picture);
        EXPECT_TRUE(pixels) << picture;
        return pixels ? *pixels : PixelBuffer{};
    }
};

// At 1280x720 the list's rows run from x 320 to 960, the second row around y 460 and the third
// around 570; the name starts at x 430 and the Play button spans x 775 to 945.
TEST_F(LabelsFit, ALongTitleStopsShortOfThePlayButton) {
    const std::string title = "A Very Long Song Title That Will Never Fit Its Row - The Long Band";
    const PixelBuffer list = songList({title, "Short"});
    EXPECT_GT(CountNear(list, 430, 440, 720, 482, white, 16), 200) << "the name is drawn";
    EXPECT_EQ(CountNear(list, 735, 440, 960, 482, white, 16), 0) << "nothing of it under the button";

    // Down three times from the first entry puts the focus on this one: its whole name, smaller,
    // on two lines, still clear of the button.
    const PixelBuffer focused = songList({title, "Short"}, "2.5 key Down\n2.7 key Down\n2.9 key Down\n");
    EXPECT_EQ(CountNear(focused, 735, 420, 960, 500, white, 16), 0);
    EXPECT_GT(CountNear(focused, 430, 420, 720, 458, white, 16), 100) << "its first line";
    EXPECT_GT(CountNear(focused, 430, 462, 720, 500, white, 16), 100) << "its second line";
}

// Before the fallback font the title's characters were the same empty boxes as characters no
// font draws at all (the private use area's).
TEST_F(LabelsFit, AJapaneseTitleDrawsInGlyphs) {
    const auto nameOf = [](const PixelBuffer& list) {
        PixelBuffer out{300, 50, {}};
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 300; ++x) out.pixels.push_back(list.at(430 + x, 545 + y));
        return out;
    };
    const PixelBuffer japanese = nameOf(songList({"Short", "夜空の星"}));
    const PixelBuffer boxes = nameOf(songList({"Short", "\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82\xEE\x80\x83"}));
    EXPECT_GT(CountNear(japanese, 0, 0, 300, 50, white, 16), 100) << "drawn";
    EXPECT_NE(japanese, boxes);
}

TEST_F(LabelsFit, ThePolicyKeepsInsideItsCardOnEveryScreen) {
    const Color32 body{0xe8, 0xe0, 0xff, 0xff};
    for (const auto& [width, height] : {std::pair{960, 540}, {1024, 768}, {1280, 720}, {2400, 1080}, {3840, 1600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ForgetData();
        const std::filesystem::path picture = work() / "policy.png";
        Play("--size " + std::to_string(width) + "x" + std::to_string(height) + " --seconds 3.2 --screenshot '" +
             picture.string() + "' --at 3");
        const auto pixels = platform::test::ReadPicture(picture);
        ASSERT_TRUE(pixels);
        // The popup's canvas matches the screen's height to 720 units; its card is 760 wide with
        // a border of about 20 and its text between 50 above the centre and 110 below it.
        const float scale = static_cast<float>(height) / 720;
        const int left = static_cast<int>(width / 2.0f - 360 * scale), right = static_cast<int>(width / 2.0f + 360 * scale);
        const int top = static_cast<int>(height / 2.0f - 110 * scale), bottom = static_cast<int>(height / 2.0f + 50 * scale);
        EXPECT_GT(CountNear(*pixels, left, top, right, bottom, body, 20), 1000) << "the text is there";
        EXPECT_EQ(CountNear(*pixels, 0, top, left, bottom, body, 20), 0) << "past the card's left";
        EXPECT_EQ(CountNear(*pixels, right, top, width, bottom, body, 20), 0) << "past the card's right";
    }
}

}  // namespace
