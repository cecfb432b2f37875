// A headless run with a seed is the same run every time, down to the frame of each record saved:
// tests, replays and bug reports rest on it.
#include <string>

#include "../GameRun.h"

namespace {

class RepeatedRun : public GameRunTest {};

TEST_F(RepeatedRun, ASeededRunTracesTheSameRowsEveryTime) {
    for (const char* scene : {"Round", "Round2p"}) {
        SCOPED_TRACE(scene);
        const std::string arguments = std::string("--scene ") + scene + " --autoplay --seed 7 --seconds 600";
        std::filesystem::remove_all(dataDirectory());
        const GameRun first = Play(arguments);
        std::filesystem::remove_all(dataDirectory());
        const GameRun second = Play(arguments);
        ASSERT_TRUE(first.Has({{"ev", "file"}, {"op", "write"}})) << "the run saves nothing to compare";
        ASSERT_EQ(first.trace.size(), second.trace.size());
        for (std::size_t i = 0; i < first.trace.size(); ++i)
            ASSERT_EQ(first.trace[i], second.trace[i]) << "row " << i;
    }
}

}  // namespace
