// The song list scrolled as a player does, in a headless game with songs of the player's own:
// a finger dragged across it (slowly, or flicked so that it glides on), the mouse wheel, and the
// scroll bar beside it that shows where the list is.
#include <map>
#include <regex>
#include <set>
#include <string>

#include "../GameRun.h"
#include "OggWriter.h"
#include "Picture.h"

namespace {

class ScrollSongs : public GameRunTest {
protected:
    // `count` songs of the player's own after the three shipped ones.
    std::string songs(int count) {
        const std::filesystem::path folder = work() / "songs";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < count; ++i)
            platform::test::WriteOgg(folder / ("song" + std::to_string(10 + i) + ".ogg"), 0.2);
        return "--scene Round --songs '" + folder.string() + "' ";
    }
    // The entries shown at `seconds`, by the trace's active lines from the three authored ones.
    static std::set<std::string> shownAt(const GameRun& run, double seconds) {
        static const std::regex entry("UI/HomeScreen/SongList/([0-9]+)");
        std::set<std::string> shown{"01", "02", "03"};
        std::smatch id;
        for (const nlohmann::json& line : run.trace) {
            if (line.value("t", 0.0) > seconds) break;
            if (line.value("ev", "") != "active") continue;
            const std::string path = line.value("path", "");
            if (!std::regex_match(path, id, entry)) continue;
            if (line.value("value", false))
                shown.insert(id[1]);
            else
                shown.erase(id[1]);
        }
        return shown;
    }
    static std::string firstAt(const GameRun& run, double seconds) {
        const std::set<std::string> shown = shownAt(run, seconds);
        return shown.empty() ? "" : *shown.begin();
    }
};

// Press low on the list (on the third row, beside its button) and move up: the rows below come
// into view, and nothing is pressed or clicked on the way.
TEST_F(ScrollSongs, DragsMoveTheListAndPressNothing) {
    const struct {
        const char* drag;
        const char* first;  // the first entry shown a second after the finger lifts
        const char* why;
    } cases[] = {
        {"600 560 600 300 1", "03", "a slow drag of 260 pixels: two rows, and it stays"},
        {"600 560 600 440 0.08", "06", "a flick of one row glides on to the last"},
        {"600 560 600 565 0.5", "01", "a wobble scrolls nothing"},
        {"600 300 600 560 0.5", "01", "down at the top: nothing above"},
    };
    const std::string arguments = songs(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const GameRun run = Play(arguments, std::string("2 drag ") + c.drag + "\n5 quit\n");
        EXPECT_EQ(firstAt(run, 4.5), c.first);
        EXPECT_EQ(shownAt(run, 4.5).size(), 3u);
        EXPECT_TRUE(run.Has({{"ev", "press"}, {"x", 600.0}})) << "the drag came in as a finger";
        EXPECT_FALSE(run.Has({{"ev", "click"}}));
        EXPECT_FALSE(run.Has({{"ev", "scene"}, {"op", "start"}})) << "no song was started";
    }
}

TEST_F(ScrollSongs, TheWheelMovesARowANotchWhereThePointerIs) {
    const GameRun run = Play(songs(5), "2 wheel -2\n2.5 wheel -10\n3 wheel 1\n3.5 tap 100 700\n3.6 wheel -1\n4 quit\n");
    EXPECT_EQ(firstAt(run, 2.2), "03") << "two notches towards the player: the rows below";
    EXPECT_EQ(firstAt(run, 2.7), "06") << "no further than the last row";
    EXPECT_EQ(firstAt(run, 3.2), "05");
    EXPECT_EQ(firstAt(run, 3.9), "05") << "the wheel away from the list";
}

// The bar right of the list is there only when some songs are out of view, and its gold thumb
// goes down with the list.
TEST_F(ScrollSongs, TheScrollBarShowsWhereTheListIs) {
    const platform::Color32 gold{0xff, 0xcf, 0x5a, 0xff};
    const auto thumbRows = [&](const std::string& arguments, const std::string& script) {
        std::vector<int> rows;  // the rows of the bar's column that are gold
        const std::filesystem::path picture = work() / "list.png";
        Play(arguments + "--screenshot '" + picture.string() + "' --at 3", script + "3.5 quit\n");
        const auto pixels = platform::test::ReadPicture(picture);
        EXPECT_TRUE(pixels) << picture;
        if (!pixels) return rows;
        for (int y = 0; y < pixels->height; ++y)
            if (platform::test::CountNear(*pixels, 978, y, 990, y + 1, gold) == 12) rows.push_back(y);
        return rows;
    };
    EXPECT_TRUE(thumbRows("--scene Round ", "").empty()) << "three songs fit";
    const std::vector<int> top = thumbRows(songs(5), "");
    const std::vector<int> scrolled = thumbRows(songs(5), "2 wheel -5\n");
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(scrolled.empty());
    EXPECT_NEAR(static_cast<double>(top.size()), 318.0 * 3 / 8, 3) << "three of eight rows in view";
    EXPECT_LT(top.front(), scrolled.front());
    EXPECT_NEAR(scrolled.back() - top.front(), 318, 3) << "the thumb goes from the track's top to its bottom";
}

}  // namespace
