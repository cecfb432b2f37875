// The audio switches across restarts of the game: each run is a process of its own, started on
// the same data directory, as a player would quit and come back.
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

class DemoRestart : public GameRunTest {
protected:
    // Whether the source at `path` started the run muted: the first mute it was given.
    static bool startedMuted(const GameRun& run, const std::string& path) {
        const long first = run.Find({{"ev", "audio"}, {"op", "mute"}, {"path", path}});
        if (first < 0) {
            ADD_FAILURE() << path << " was never muted or unmuted";
            return false;
        }
        return run.trace[static_cast<size_t>(first)]["mute"];
    }
};

TEST_F(DemoRestart, ASwitchTurnedOffStaysOffAfterARestartAndBackOnOnceTurnedOnAgain) {
    const struct {
        const char* button;
        const char* follower;
        const char* other;
    } cases[] = {
        {"SoundSwitch", "Canvas/AudioPanel/PlaySound", "Music"},
        {"MusicSwitch", "Music", "Canvas/AudioPanel/PlaySound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ForgetData();
        const std::string flip = std::string("0.2 click ") + c.button + "\n0.4 quit\n";

        EXPECT_FALSE(startedMuted(Play("--scene Demo", flip), c.follower)) << "a new player hears everything";
        const GameRun afterOff = Play("--scene Demo", flip);
        EXPECT_TRUE(startedMuted(afterOff, c.follower)) << "the switch was left off";
        EXPECT_FALSE(startedMuted(afterOff, c.other)) << "the other switch was not touched";
        EXPECT_FALSE(startedMuted(Play("--scene Demo", "0.2 quit\n"), c.follower))
            << "the switch was turned on again";
    }
}

}  // namespace
