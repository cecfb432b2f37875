// The player bot meets the ads as a player in a window does, with no simulated viewer to close
// them: it presses Close on each full-screen ad, after a video has run to its end, and plays on.
#include "../GameRun.h"

namespace {

using nlohmann::json;

class AutoplayAds : public GameRunTest {};

TEST_F(AutoplayAds, TheBotClosesEachAdOnceItIsOverAndPlaysOn) {
    const GameRun run = Play("--autoplay --seed 7 --seconds 300 --ads viewer=off,fill=1");
    int shown = 0;
    for (long i = 0; i < static_cast<long>(run.trace.size()); ++i) {
        const json& row = run.trace[i];
        if (row["ev"] != "ad" || row["op"] != "show" || row["kind"] == "banner") continue;
        ++shown;
        const long closed = run.Find({{"ev", "ad"}, {"kind", row["kind"]}, {"op", "closed"}}, i);
        ASSERT_GT(closed, i) << "the ad shown at " << row["rt"] << " is closed";
        EXPECT_EQ(run.trace[closed]["by"], "player");
        EXPECT_EQ(run.trace[closed].value("completed", true), true) << "a video runs to its end";
    }
    EXPECT_GE(shown, 3);
    EXPECT_NE(run.output.find("1 run lost"), std::string::npos) << run.output;
}

}  // namespace
