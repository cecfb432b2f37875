// The locked song unlocked by a rewarded video, played as a player would through the shipped
// scenes (the home scene starts the ad networks): watched to the end it is unlocked for good, in
// both song lists and after a restart, and starts at once; closed early nothing changes.
#include "../GameRun.h"
#include "CaseName.h"

namespace {

using nlohmann::json;

const json unlockShown{{"ev", "active"}, {"path", "UI/HomeScreen/SongList/03/Play"}, {"value", false}};
const json playShown{{"ev", "active"}, {"path", "UI/HomeScreen/SongList/03/AdsToPlay"}, {"value", false}};
// From the home scene into the round, then Unlock.
constexpr const char* unlock = "0.5 click PlayOnePlayer\n4 click 03/AdsToPlay\n";

struct Network {
    const char* name;
    const char* ads;   // --ads
    const char* kind;  // the rewarded video's kind in the trace
    friend void PrintTo(const Network& c, std::ostream* os) { *os << c.name; }
};

class SongUnlock : public GameRunTest, public ::testing::WithParamInterface<Network> {
protected:
    // Starts the game on `scene` and says whether song 03 is locked there.
    bool LockedIn(const char* scene) {
        const GameRun run = Play(std::string("--scene ") + scene + " --seconds 1.5 --ads off");
        EXPECT_NE(run.Has(unlockShown), run.Has(playShown)) << scene;
        return run.Has(unlockShown);
    }
};

TEST_P(SongUnlock, AVideoWatchedToTheEndUnlocksTheSongForGoodAndStartsIt) {
    const Network& network = GetParam();
    ASSERT_TRUE(LockedIn("Round"));
    const GameRun run = Play(std::string("--scene MHome --seconds 27 ") + network.ads, unlock);
    const long shown = run.Find({{"ev", "ad"}, {"kind", network.kind}, {"op", "show"}});
    const long closed =
        run.Find({{"ev", "ad"}, {"kind", network.kind}, {"op", "closed"}, {"completed", true}}, shown);
    ASSERT_GE(shown, 0);
    ASSERT_GT(closed, shown);
    EXPECT_GT(run.Find({{"ev", "text"}, {"path", "TestAds/AdScreen/Message"},
                        {"value", "Watch to the end to unlock Midnight Drive"}},
                       shown),
              shown)
        << "the video names what it unlocks";
    const long started =
        run.Find({{"ev", "active"}, {"path", "UI/InGameScreen/TapToPlayPanel"}, {"value", true}});
    EXPECT_GT(started, shown) << "the song starts without a further tap";
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", "UI/HomeScreen/SongList/03/Play"}, {"value", true}}));

    EXPECT_FALSE(LockedIn("Round")) << "after a restart";
    EXPECT_FALSE(LockedIn("Round2p")) << "in the two-player list too";
}

INSTANTIATE_TEST_SUITE_P(Table, SongUnlock,
                         ::testing::Values(Network{"SecondNetwork", "--ads fill=1,delay=1", "rewardedVideo"},
                                           Network{"AdMob", "--ads fill=1,delay=1,orbis.rewardedVideo.fill=0",
                                                   "rewarded"}),
                         CaseName{});

TEST_P(SongUnlock, AVideoClosedEarlyUnlocksNothing) {
    const Network& network = GetParam();
    const GameRun run = Play(std::string("--scene MHome --seconds 14 ") + network.ads + ",early=on", unlock);
    EXPECT_TRUE(run.Has({{"ev", "ad"}, {"kind", network.kind}, {"op", "closed"}, {"completed", false}}));
    EXPECT_FALSE(run.Has({{"ev", "active"}, {"path", "UI/InGameScreen/TapToPlayPanel"}, {"value", true}}));
    EXPECT_TRUE(LockedIn("Round"));
}

}  // namespace
