// Hostile numbers and outputs given to the game itself: each ends the run at once with one line
// saying what is wrong and a non-zero status, where it used to run for ever, crash on a bare
// "stof", or report a failed write as success.
#include <string>

#include "../GameRun.h"

namespace {

class RunnerInput : public GameRunTest {};

TEST_F(RunnerInput, BadNumbersAreRefusedWithOneLine) {
    const struct {
        const char* arguments;
        const char* script;
        const char* line;  // what the one line must hold
    } cases[] = {
        {"--fps nan --seconds 1", "", "option --fps: 'nan'"},
        {"--fps inf --seconds 1", "", "option --fps: 'inf'"},
        {"--fps 1e20 --seconds 1", "", "option --fps: '1e20'"},
        {"--fps 1e12 --seconds 1", "", "option --fps: '1e12'"},
        {"--seconds nan", "", "option --seconds: 'nan'"},
        {"--seconds inf", "", "option --seconds: 'inf'"},
        {"--audio-buffer 1000000000 --seconds 1", "", "option --audio-buffer: '1000000000'"},
        {"--seconds 1", "nan quit\n", "play.script:1: 'nan' is not a time in seconds"},
        {"--seconds 1", "0 timescale inf\n", "play.script:1: 'inf' is not a number"},
        {"--seconds 1", "0 timescale 1e30\n", "play.script:1: time scale '1e30' is not from 0 to 100"},
        {"--seconds 1", "0 timescale 150\n", "play.script:1: time scale '150' is not from 0 to 100"},
        {"--seconds 1", "0 timescale 1e-50\n", "play.script:1: '1e-50' is too close to 0"},
        {"--seconds 1", "0.5 tap 1e50 1\n", "play.script:1: '1e50' is too large"},
        {"--seconds 1", "0.5 drag 1 2 3 4\n", "play.script:1: 'drag' takes 5 argument(s)"},
        {"--seconds 1", "0.5 drag 1 2 3 4 -1\n", "play.script:1: '-1' is not a drag's length from 0 to 3600"},
        {"--seconds 1", "0.5 wheel 1.5\n", "play.script:1: '1.5' is not a whole number of notches"},
        {"--seconds 1", "0.5 wheel 1e9\n", "play.script:1: '1e9' is not a whole number of notches"},
        {"--seconds 1 --scene 99999999999999999999", "", "scene index 99999999999999999999 is outside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + " / " + c.script);
        const GameRun run = Start(c.arguments, c.script, 20);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.status, 137) << "still running after 20 s";
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("lumbra: sto"), std::string::npos) << run.output;
    }
}

// A frame of a third of a second at a time scale of 100 has 1,667 fixed steps due: the steps
// beyond the bound are dropped, said once, and the run ends in its time.
TEST_F(RunnerInput, FixedStepsFallingBehindAreDroppedAndSaidOnce) {
    const GameRun run = Start("--scene Round --fps 3 --seconds 5", "0 timescale 100\n", 60);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string said = "the fixed steps fell";
    const size_t first = run.output.find(said);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(said, first + 1), std::string::npos) << run.output;
}

TEST_F(RunnerInput, OutputsThatCannotBeWrittenFailTheRun) {
    std::filesystem::create_directories(work() / "folder.script");
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"--seconds 1 --trace /dev/full", "cannot write the trace file /dev/full: No space left on device"},
        {"--seconds 1 --screenshot /dev/full --at 0.5", "cannot write the frame to /dev/full: No space left"},
        {"--seconds 1 --screenshot /no/such/folder/a.png --at 0.5", "cannot write the frame to /no/such/folder"},
        {"--seconds 1 --script folder.script", "folder.script: is a folder, not a script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        if (const size_t at = arguments.find("folder.script"); at != std::string::npos)
            arguments.replace(at, 13, (work() / "folder.script").string());
        const GameRun run = Start(arguments, "", 20);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
    }
}

}  // namespace
