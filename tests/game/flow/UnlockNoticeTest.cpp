// What Unlock on a locked song tells the player when the song does not unlock, or unlocks
// without being saved, played through the shipped scenes (the home scene starts the networks).
#include <sqlite3.h>

#include "../GameRun.h"
#include "CaseName.h"

namespace {

using nlohmann::json;

const std::string noVideo = "No video is available right now, try again in a moment";
const std::string watchToTheEnd = "Watch the video to the end to unlock the song";
const std::string noticePath = "UI/HomeScreen/Notice";
// From the home scene into the round, then Unlock on Midnight Drive.
constexpr const char* unlock = "0.5 click PlayOnePlayer\n4 click 03/AdsToPlay\n";

// The texts the notice was given, in order.
std::vector<std::string> NoticeTexts(const GameRun& run) {
    std::vector<std::string> texts;
    for (const json& row : run.trace)
        if (row["ev"] == "text" && row["path"] == noticePath + "/Message") texts.push_back(row["value"]);
    return texts;
}

bool Unlocked(const GameRun& run) {
    return run.Has({{"ev", "active"}, {"path", "UI/HomeScreen/SongList/03/Play"}, {"value", true}});
}

struct Refusal {
    const char* name;
    const char* ads;  // --ads
    std::string notice;
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class UnlockNotice : public GameRunTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(UnlockNotice, SaysWhyTheSongDidNotUnlock) {
    const Refusal& c = GetParam();
    const GameRun run = Play(std::string("--scene MHome --seconds 30 --ads ") + c.ads, unlock);
    EXPECT_EQ(NoticeTexts(run), std::vector<std::string>{c.notice});
    const long shown = run.Find({{"ev", "active"}, {"path", noticePath}, {"value", true}});
    ASSERT_GE(shown, 0);
    EXPECT_FALSE(Unlocked(run));
    EXPECT_FALSE(run.Has({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", true}}));
}

INSTANTIATE_TEST_SUITE_P(Table, UnlockNotice,
                         ::testing::Values(Refusal{"NoNetwork", "off", noVideo},
                                           Refusal{"NothingFilled", "fill=0", noVideo},
                                           Refusal{"SecondNetworkClosedEarly", "fill=1,delay=1,early=on", watchToTheEnd},
                                           Refusal{"AdMobClosedEarly",
                                                   "fill=1,delay=1,early=on,orbis.rewardedVideo.fill=0",
                                                   watchToTheEnd}),
                         CaseName{});

// The player closes the video with the back key, then presses it again: the second press
// closes the notice and leaves the song list where it is.
TEST_F(UnlockNotice, TheBackKeyAfterClosingTheVideoClosesTheNoticeNotTheSongList) {
    const GameRun run =
        Play("--scene MHome --seconds 12 --ads fill=1,delay=1,viewer=off",
             std::string(unlock) + "6 key Escape\n7 key Escape\n");
    EXPECT_TRUE(run.Has({{"ev", "ad"}, {"kind", "rewardedVideo"}, {"op", "closed"}, {"completed", false}}));
    EXPECT_EQ(NoticeTexts(run), std::vector<std::string>{watchToTheEnd});
    const long closed = run.Find({{"ev", "click"}, {"path", noticePath + "/CloseButton"}});
    ASSERT_GE(closed, 0);
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", noticePath}, {"value", false}}));
    EXPECT_FALSE(run.Has({{"ev", "click"}, {"path", "UI/HomeScreen/HomeButton"}}));
    EXPECT_LT(run.Find({{"ev", "scene"}}, closed), 0) << "still on the song list";
}

// Another program holds the key-value store's write lock for the whole run, as a locked
// database does: the song still unlocks and plays, the game says once that the unlock is not
// saved, and writes it again when the game goes to the background and when it quits.
TEST_F(UnlockNotice, AnUnlockThatCannotBeWrittenStaysForTheRunAndIsWrittenAgainAtEachSave) {
    Play("--scene Round --seconds 0.5 --ads off");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dataDirectory() / "prefs.sqlite").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const GameRun run = Play("--scene MHome --seconds 40 --ads fill=1,delay=1",
                             std::string(unlock) + "30 pause\n31 resume\n");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    const long started = run.Find({{"ev", "active"}, {"path", "UI/InGameScreen/TapToPlayPanel"}, {"value", true}});
    EXPECT_GE(started, 0) << "the song starts";
    EXPECT_TRUE(Unlocked(run)) << "its entry offers Play";
    std::vector<double> attempts;
    for (const json& row : run.trace)
        if (row["ev"] == "unlock") {
            EXPECT_EQ(row["id"], "03");
            EXPECT_EQ(row["saved"], false);
            attempts.push_back(row["rt"]);
        }
    ASSERT_EQ(attempts.size(), 3u) << "at the unlock, the pause and the quit";
    EXPECT_NEAR(attempts[1], 30, 0.1);
    EXPECT_EQ(NoticeTexts(run),
              std::vector<std::string>{"Midnight Drive is unlocked, but the unlock could not be saved yet: the game "
                                       "tries again"});
    size_t said = 0;
    for (size_t at = run.output.find("Song 03 is unlocked for this run"); at != std::string::npos;
         at = run.output.find("Song 03 is unlocked for this run", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << run.output;
}

}  // namespace
