// What a player's files can do to a run of the real game, and what the game says of it: special
// files where records or scripts should be, a choice outliving a killed process, records kept
// private, names that would forge log lines, and runs that could never end as asked.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

namespace fs = std::filesystem;

// The output's lines that hold `text`.
std::vector<std::string> linesWith(const std::string& output, const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string line = output.substr(start, end - start);
        if (line.find(text) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

unsigned modeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

using HostileFiles = GameRunTest;

// A FIFO where a record should be, or a link to one: the game starts and ends as asked, with one
// line naming the file, instead of waiting for ever for a writer.
TEST_F(HostileFiles, AFifoInARecordsPlaceIsNamedAndLeftAlone) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to a FIFO" : "a FIFO");
        ForgetData();
        fs::create_directories(dataDir());
        const fs::path record = dataDir() / "(Tovi.Audio+Data).ea";
        const fs::path fifo = linked ? work() / "elsewhere.fifo" : record;
        fs::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        if (linked) fs::create_symlink(fifo, record);
        const GameRun run = Start("--scene Demo --seconds 3", "", 20);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(linesWith(run.output, record.string()).size(), 1u) << run.output;
        EXPECT_EQ(linesWith(run.output, "is a FIFO, not a regular file").size(), 1u) << run.output;
        EXPECT_EQ(fs::symlink_status(record).type(), linked ? fs::file_type::symlink : fs::file_type::fifo);
    }
}

// A script that is a device, or one with a line of megabytes: refused at once with one short
// line, before anything is read into memory.
TEST_F(HostileFiles, AScriptThatIsADeviceOrHugeIsRefusedWithOneShortLine) {
    const GameRun zero = Start("--seconds 1 --script /dev/zero", "", 20);
    EXPECT_EQ(zero.status, 2) << zero.output.substr(0, 300);
    EXPECT_EQ(zero.output, "lumbra: /dev/zero: is a character device, not a script\n");

    const GameRun longLine = Start("--seconds 1", std::string(10 << 20, '7') + " click Play\n", 20);
    EXPECT_EQ(longLine.status, 2);
    EXPECT_LT(longLine.output.size(), 300u) << longLine.output.substr(0, 300);
    EXPECT_NE(longLine.output.find("play.script:1: '7777777777777777777777777777777777777777... (10485760 bytes)' "
                                   "is not a time in seconds"),
              std::string::npos)
        << longLine.output.substr(0, 300);
}

// Accepting the policy and turning a switch are on disk at once: a process killed outright right
// after keeps them, and the next launch does not ask again.
TEST_F(HostileFiles, AChoiceOutlivesAKilledProcess) {
    std::ofstream(work() / "accept.script") << "3 click AcceptPolicyBtn\n";
    const pid_t boot = StartInBackground(
        {"--seconds", "1000000", "--script", (work() / "accept.script").string()}, work() / "boot.log");
    EXPECT_TRUE(WaitForContent(dataDir() / "(Loader+Data).ea", R"({"isPolicyAccepted":true})"))
        << ContentOf(work() / "boot.log");
    EXPECT_EQ(EndWith(boot, SIGKILL), 128 + SIGKILL);
    const GameRun again = Play("--seconds 4");
    EXPECT_FALSE(again.Has({{"ev", "active"}, {"path", "Loader/PolicyPopup"}, {"value", true}}));

    std::ofstream(work() / "switch.script") << "0.2 click SoundSwitch\n";
    const pid_t demo = StartInBackground(
        {"--scene", "Demo", "--seconds", "1000000", "--script", (work() / "switch.script").string()},
        work() / "demo.log");
    EXPECT_TRUE(WaitForContent(dataDir() / "(Tovi.Audio+Data).ea", R"({"enableMusic":true,"enableSound":false})"))
        << ContentOf(work() / "demo.log");
    EXPECT_EQ(EndWith(demo, SIGKILL), 128 + SIGKILL);
}

// What the game keeps is the player's alone: the folder 0700, every file in it 0600.
TEST_F(HostileFiles, RecordsAndTheirFolderAreThePlayersAlone) {
    Play("--scene Round --seconds 2 --autoplay");
    EXPECT_EQ(modeOf(dataDir()), 0700u);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dataDir())) {
        files.push_back(entry.path().filename().string());
        EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
    }
    EXPECT_GE(files.size(), 2u) << "the records and the unlocks' store";
}

// A link planted in place of the unlocks' store is not followed: one line, the file it points
// to untouched, and the song list plays on, saving nothing of it.
TEST_F(HostileFiles, ALinkInPlaceOfTheUnlocksStoreIsRefusedWithOneLine) {
    fs::create_directories(dataDir());
    const fs::path elsewhere = work() / "elsewhere.txt";
    std::ofstream(elsewhere) << "someone else's file";
    fs::create_symlink(elsewhere, dataDir() / "prefs.sqlite");
    const GameRun run = Play("--scene Round --seconds 2");
    EXPECT_EQ(linesWith(run.output, "is a symbolic link").size(), 1u) << run.output;
    EXPECT_TRUE(linesWith(run.output, "failed").empty()) << run.output;
    EXPECT_EQ(ContentOf(elsewhere), "someone else's file");
}

// A song's file name that holds a line break and a forged line stays within its own line,
// quoted; on screen its control characters are "?".
TEST_F(HostileFiles, ANameWithControlCharactersForgesNoLine) {
    const fs::path songs = work() / "songs";
    fs::create_directories(songs);
    std::ofstream(songs / "evil\nwarning: songs: FAKE LINE.ogg") << "not a song";
    const GameRun run = Play("--scene Round --seconds 2 --songs '" + songs.string() + "'");
    const std::vector<std::string> lines = linesWith(run.output, "FAKE LINE");
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_FALSE(lines[0].starts_with("warning: songs: FAKE LINE")) << run.output;
    EXPECT_EQ(linesWith(run.output, "\"" + (songs / "evil\\nwarning: songs: FAKE LINE.ogg").string() + "\" is left out")
                  .size(),
              1u)
        << run.output;
}

// Runs that could never go as asked stop before their first frame with one line and the status
// of a bad option.
TEST_F(HostileFiles, ARunThatCannotGoAsAskedStopsWithOneLine) {
    const struct {
        const char* arguments;
        const char* script;
        const char* line;
    } cases[] = {
        {"--screenshot a.png --at 5 --seconds 1", "",
         "lumbra: option --screenshot a.png --at 5: the run ends at 1 seconds, before the screenshot is due"},
        {"--seconds 1", "0.5 key NoSuchKey\n", "play.script:1: no key is named 'NoSuchKey'"},
        {"--seconds 1", "0.5 pad z\n", "play.script:1: no pad button is named 'z'"},
        {"--seconds 1 --frames 5", "", "lumbra: options --seconds and --frames both say when the run ends"},
        {"--scene '' --seconds 1", "", "lumbra: option --scene needs a scene's name or build index"},
        {"--scene 99 --seconds 1", "", "scene index 99 is outside the build list of"},
        {"--songs /nonexistent --seconds 1", "", "lumbra: option --songs: /nonexistent is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameRun run = Start(c.arguments, c.script, 20);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(linesWith(run.output, c.line).size(), 1u) << run.output;
        EXPECT_FALSE(run.Has({{"ev", "scene"}})) << "before the first scene";
    }
}

// A data directory that cannot be made: the round plays on and says it once, in one line.
TEST_F(HostileFiles, AnUnusableDataDirectoryIsOneLineInARound) {
    std::ofstream(work() / "file") << "x";
    givesDataDirectory(false);
    const GameRun run = Play("--scene Round --seconds 2 --data-dir '" + (work() / "file" / "data").string() + "'");
    EXPECT_EQ(linesWith(run.output, "error").size() + linesWith(run.output, "warning").size(), 1u) << run.output;
    EXPECT_EQ(linesWith(run.output, "Records are not saved: cannot create the data directory").size(), 1u)
        << run.output;
}

}  // namespace
