// The player's offsets as the store keeps them: saved the moment they change (so a game killed
// straight after keeps them), read back by the next launch, and a stored value out of range
// brought into it with one line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../GameRun.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/StorageTypes.h"
#include "game/shared/Offsets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataDirectory.h"

namespace {

// The shipped storage settings on an empty data directory. The game's record is opened once a
// process, so the directory is the process's own and emptied for every test.
class OffsetsRecord : public ::testing::Test {
protected:
    OffsetsRecord() {
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        Tovi::RegisterStorageTypes();
        platform::Log::quiet(true);
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
        platform::DataDirectory::path(directory_);
    }
    ~OffsetsRecord() override {
        platform::DataDirectory::path({});
        platform::Resources::Clear();
        platform::Log::quiet(false);
        std::filesystem::remove_all(directory_);
    }

    const std::filesystem::path directory_ =
        std::filesystem::temp_directory_path() / ("lumbra-offsets-" + std::to_string(::getpid()));
    platform::Engine engine_;
};

// Nothing quits or pauses here: what is on disk is what a game killed at this moment leaves.
TEST_F(OffsetsRecord, EveryChangeIsOnDiskAtOnceAndInRange) {
    const std::string file = (directory_ / "(Offsets).ea").string();
    EXPECT_EQ(Offsets::Current().path(), file);
    EXPECT_EQ(Offsets::InputMs(), 0);
    EXPECT_EQ(Offsets::VisualMs(), 0);

    const struct {
        int input, visual;
        const char* stored;
    } steps[] = {
        {40, 0, R"({"inputMs":40,"visualMs":0})"},
        {40, -15, R"({"inputMs":40,"visualMs":-15})"},
        {900, -15, R"({"inputMs":250,"visualMs":-15})"},
        {-251, -900, R"({"inputMs":-250,"visualMs":-250})"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.stored);
        Offsets::InputMs(step.input);
        Offsets::VisualMs(step.visual);
        Tovi::File::WaitForSaves();
        EXPECT_EQ(ContentOf(file), step.stored);
        const auto reopened = Tovi::File::Open<Offsets>("");
        EXPECT_EQ(reopened->inputMs, Offsets::InputMs());
        EXPECT_EQ(reopened->visualMs, Offsets::VisualMs());
    }
}

// A copy of the game that sets both offsets and is killed a second later: the next launch has them.
TEST_F(OffsetsRecord, AGameKilledASecondAfterTheChangeKeepsIt) {
    int set[2];
    ASSERT_EQ(pipe(set), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        Offsets::InputMs(37);
        Offsets::VisualMs(-12);
        const char done = 1;
        if (write(set[1], &done, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char done = 0;
    ASSERT_EQ(read(set[0], &done, 1), 1);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    close(set[0]);
    close(set[1]);
    const auto next = Tovi::File::Open<Offsets>("");
    EXPECT_EQ(next->inputMs, 37);
    EXPECT_EQ(next->visualMs, -12);
}

using OffsetsLaunch = GameRunTest;

TEST_F(OffsetsLaunch, AStoredValueOutOfRangeIsBroughtIntoItWithOneLine) {
    std::filesystem::create_directories(dataDir());
    const std::filesystem::path file = dataDir() / "(Offsets).ea";
    std::ofstream(file) << R"({"inputMs":900,"visualMs":-40})";
    const GameRun run = Play("--scene Round --seconds 3");
    const std::string line = "offsets: the input offset of 900 ms stored in " + file.string() +
                             " lies outside -250..250 ms: 250 ms is used";
    const size_t at = run.output.find(line);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("offsets:", at + line.size()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("offsets:"), at) << run.output;
}

}  // namespace
