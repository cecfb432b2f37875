// The data directory as players meet it: two copies of the game open on it at once, no usable
// directory at all, a hang-up ending the game, and the switches remembered from another scene.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

class DataDirectory : public GameRunTest {
protected:
    // A copy of the game playing the demo for a long while in the background, on the work
    // directory's data directory, its output in `log`.
    pid_t startInBackground(const std::string& script, const std::filesystem::path& log) {
        std::ofstream(work() / "background.script") << script;
        return StartInBackground({"--scene", "Demo", "--seconds", "1000000", "--script",
                                  (work() / "background.script").string(), "--trace",
                                  (work() / "background.jsonl").string()},
                                 log);
    }

    std::filesystem::path switches() const { return dataDirectory() / "(Tovi.Audio+Data).ea"; }
};

// The first copy owns the directory and saves when it is hung up on; the second reads the
// switches, says once that it saves nothing, and writes nothing, so neither destroys the other's
// save.
TEST_F(DataDirectory, ASecondCopyReadsTheRecordsAndWritesNone) {
    const pid_t first = startInBackground("", work() / "first.log");
    ASSERT_TRUE(WaitForContent(switches(), R"({"enableMusic":true,"enableSound":true})")) << ContentOf(work() / "first.log");

    const GameRun second = Play("--scene Demo", "0.2 click SoundSwitch\n0.3 click MusicSwitch\n0.5 quit\n");
    EXPECT_NE(second.output.find("Another copy of the game is using the data directory " +
                                 dataDirectory().string() + ": this copy reads the records there but saves none"),
              std::string::npos)
        << second.output;
    EXPECT_FALSE(second.Has({{"ev", "file"}, {"op", "write"}}));
    EXPECT_EQ(ContentOf(switches()), R"({"enableMusic":true,"enableSound":true})");

    EXPECT_EQ(EndWith(first, SIGHUP), 0);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"(Tovi.Audio+Data).ea"}) << "no temporary file is left";
}

// The switch is saved the moment it is clicked, which may come before this test first looks at
// the file: what holds is that a hang-up ends the game normally with the player's change on disk.
TEST_F(DataDirectory, AHangUpSavesLikeAQuit) {
    const pid_t game = startInBackground("0.2 click SoundSwitch\n", work() / "game.log");
    for (int i = 0; i < 1000 && !std::filesystem::exists(switches()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(switches())) << ContentOf(work() / "game.log");
    // Seconds of play have passed, far beyond the click, once the trace has reached its file
    // a few times.
    for (int i = 0; i < 1000 && std::filesystem::file_size(work() / "background.jsonl") < 16384; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(EndWith(game, SIGHUP), 0);
    EXPECT_EQ(ContentOf(switches()), R"({"enableMusic":true,"enableSound":false})") << ContentOf(work() / "game.log");
}

// Without HOME and XDG_DATA_HOME, or with a data directory that would lie under a file, the
// switches still work; the game says once that it cannot save and why, and ends normally.
TEST_F(DataDirectory, NoUsableDirectoryPlaysOnWithoutSaving) {
    std::ofstream(work() / "file") << "x";
    const struct {
        const char* what;
        std::string environment;
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"no home", "env -u HOME -u XDG_DATA_HOME", "--scene Demo",
         "no data directory: neither XDG_DATA_HOME nor HOME is set"},
        {"under a file", "", "--scene Demo --data-dir '" + (work() / "file" / "data").string() + "'",
         "cannot create the data directory " + (work() / "file" / "data").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        environment(c.environment);
        givesDataDirectory(false);
        const GameRun run =
            Start(c.arguments, "0.2 click SoundSwitch\n0.3 click SoundSwitch\n0.4 click MusicSwitch\n0.5 quit\n");
        EXPECT_EQ(run.status, 0) << run.output;
        const std::string line = "Records are not saved: " + c.reason;
        const size_t said = run.output.find(line);
        EXPECT_NE(said, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Records are not saved", said + 1), std::string::npos) << run.output;
        EXPECT_TRUE(run.Has({{"ev", "audio"}, {"op", "mute"}, {"path", "BACKGROUND MUSIC"}, {"mute", true}}))
            << "the music switch still works";
    }
}

// Both switches turned off in the demo: a round started afterwards opens with its sound effects
// and its music off, though it has no switch of its own.
TEST_F(DataDirectory, ARoundOpensWithTheSwitchesTurnedOffElsewhere) {
    Play("--scene Demo", "0.2 click SoundSwitch\n0.3 click MusicSwitch\n0.5 quit\n");
    const GameRun round = Play("--scene Round --seconds 1");
    for (const char* channel : {"SOUND EFFECT", "BACKGROUND MUSIC"}) {
        SCOPED_TRACE(channel);
        bool muted = false;
        for (const auto& line : round.trace)
            if (line.value("ev", "") == "audio" && line.value("op", "") == "mute" && line.value("path", "") == channel)
                muted = line["mute"];
        EXPECT_TRUE(muted);
    }
}

}  // namespace
