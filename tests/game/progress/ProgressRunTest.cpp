// The player's progress through the player's path: a real game process plays a scripted run,
// its end screen tells how it went, and what it remembered is there after a restart, and after
// the process is killed right after the end screen.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "../GameRun.h"

namespace {

using nlohmann::json;

// Song 01 of the shipped round at 16:9: the first week's notes come one a second from the tap
// to play on, and each crosses its check point (3.2 units up) 1.66062 s after it comes on
// below the view (7.5 units down), rising 15 units in 2.328 s. Every lane is pressed at each
// tap, so the script needs no lane: those without a note find nothing.
constexpr double kTapToPlay = 2.0;
constexpr double kCrossing = 10.7 / (15.0 / 2.328);
// The taps' offsets from the crossings of the first week's ten notes, in ms: Perfect within
// 186 ms, Good within 450.
constexpr double kOffsets[] = {30, 30, 250, -40, 30, -220, 30, 10, 0, 0};

// Taps the first `notes` notes of the first week at their offsets; with all ten the week is
// passed and the next one started and left alone, so the run is lost in week 1, else in week 0.
std::string script(int notes) {
    std::ostringstream out;
    out << "1.5 click 01/Play\n" << kTapToPlay << " key Space\n";
    for (int k = 0; k < notes; ++k) {
        char at[32];
        std::snprintf(at, sizeof at, "%.6f", kTapToPlay + k + kCrossing + kOffsets[k] / 1000);
        for (const char* key : {"D", "F", "J", "K"}) out << at << " key " << key << "\n";
    }
    if (notes == 10) out << "15 key Space\n15.5 key Space\n";
    return out.str();
}

constexpr const char* kRound = "--scene Round --fps 1000 --seconds 40 ";

class ProgressRun : public GameRunTest {
protected:
    // The last value a label took in the trace.
    static std::string last(const GameRun& run, const std::string& path) {
        std::string value;
        for (const json& line : run.trace)
            if (line.value("ev", "") == "text" && line.value("path", "") == path) value = line["value"];
        return value;
    }
    static bool shown(const GameRun& run, const std::string& path) {
        return run.Has({{"ev", "active"}, {"path", path}, {"value", true}});
    }
    json record() const {
        std::ifstream in(dataDir() / "(PlayerProgress).ea");
        return json::parse(in);
    }
};

TEST_F(ProgressRun, ALostRunsEndScreenShowsTheCountsItsTraceShows) {
    const GameRun run = Play(kRound + std::string("--ads off"), script(10));
    ASSERT_TRUE(shown(run, "UI/EndGameScreen"));
    // The grades as the lanes' indicators showed them, in order: 1 Perfect, 2 Good, 3 Miss.
    int perfect = 0, good = 0, miss = 0, streak = 0, longest = 0;
    for (const json& line : run.trace) {
        if (line.value("ev", "") != "anim" || line.value("parameter", "") != "Check") continue;
        const int grade = line["value"];
        perfect += grade == 1;
        good += grade == 2;
        miss += grade == 3;
        streak = grade == 3 ? 0 : streak + (grade != 0);
        longest = std::max(longest, streak);
    }
    EXPECT_EQ(perfect + good, 10);
    EXPECT_EQ(miss, 4);
    const std::string results = "UI/EndGameScreen/Results/";
    EXPECT_EQ(last(run, "UI/EndGameScreen/WeekReached"), "Reached week 1");
    EXPECT_EQ(last(run, results + "Perfect"), "Perfect: " + std::to_string(perfect));
    EXPECT_EQ(last(run, results + "Good"), "Good: " + std::to_string(good));
    EXPECT_EQ(last(run, results + "Miss"), "Miss: " + std::to_string(miss));
    EXPECT_EQ(last(run, results + "Streak"), "Streak: " + std::to_string(longest));

    double sum = 0;
    for (const double offset : kOffsets) sum += offset;
    const double mean = sum / 10;
    int shownMean = 0;
    char side[16] = {};
    ASSERT_EQ(std::sscanf(last(run, results + "Timing").c_str(), "Timing: %d ms %15[a-z]", &shownMean, side), 2)
        << last(run, results + "Timing");
    EXPECT_STREQ(side, "late");
    EXPECT_NEAR(shownMean, mean, 1);
    const json saved = record();
    EXPECT_NEAR(saved["history"][0]["meanMs"].get<double>(), mean, 1);
    ASSERT_EQ(saved["taps"].size(), 10u);
    // Each within the millisecond frames of the run, and the spawn's frame.
    for (std::size_t k = 0; k < 10; ++k) EXPECT_NEAR(saved["taps"][k].get<double>(), kOffsets[k], 1.5) << k;
    EXPECT_FALSE(shown(run, results + "NewBest")) << "the first run has no best to beat";
}

TEST_F(ProgressRun, ABetterRunIsANewBestAndTheSongListShowsItAfterARestart) {
    // The sparks come from the pool as the run ends; in these runs no week is passed, whose
    // effect they are too.
    const char* sparks = "PoolManager/WeekPassedEffect";
    const GameRun first = Play(kRound, script(0));
    EXPECT_TRUE(shown(first, "UI/EndGameScreen"));
    EXPECT_FALSE(shown(first, "UI/EndGameScreen/Results/NewBest")) << "nothing to beat";
    const GameRun second = Play(kRound, script(3));
    EXPECT_TRUE(shown(second, "UI/EndGameScreen/Results/NewBest")) << "more notes passed";
    EXPECT_TRUE(shown(second, sparks));
    const GameRun third = Play(kRound, script(10));
    EXPECT_TRUE(shown(third, "UI/EndGameScreen/Results/NewBest")) << "a later week";
    const GameRun fourth = Play(kRound, script(3));
    EXPECT_FALSE(shown(fourth, "UI/EndGameScreen/Results/NewBest")) << "a worse run";
    EXPECT_FALSE(shown(fourth, sparks));

    const GameRun again = Play("--scene Round --seconds 2");
    EXPECT_EQ(last(again, "UI/HomeScreen/SongList/01/Best"), "Best: week 1");
    EXPECT_EQ(last(again, "UI/HomeScreen/SongList/02/Best"), "") << "a song not played yet";
}

// A tap's timing is counted after the input offset, which says how late taps reach the game.
TEST_F(ProgressRun, TheTimingIsCountedAfterTheInputOffset) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "(Offsets).ea") << R"({"inputMs":20,"visualMs":0})";
    Play(kRound, script(3));
    const json saved = record();
    ASSERT_EQ(saved["taps"].size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(saved["taps"][k].get<double>(), kOffsets[k] - 20, 1.5) << k;
}

// Beside the winner, each player's passes, Perfects and longest streak as their lanes showed
// them until the win.
TEST_F(ProgressRun, TheTwoPlayerEndScreenShowsEachPlayersRound) {
    const GameRun run = Play("--scene Round2p --autoplay --seed 7 --seconds 60 --ads off");
    const long won = run.Find({{"ev", "active"}, {"path", "UI/EndGameScreen"}, {"value", true}});
    ASSERT_GE(won, 0);
    struct Counts {
        int passes = 0, perfect = 0, streak = 0, longest = 0;
    } players[2];
    for (long i = 0; i < won; ++i) {
        const json& line = run.trace[static_cast<std::size_t>(i)];
        if (line.value("ev", "") != "anim" || line.value("parameter", "") != "Check" || line["value"] == 0) continue;
        const std::string path = line["path"];
        Counts& c = players[path.back() == '2' ? 1 : 0];
        const int grade = line["value"];
        c.passes += grade != 3;
        c.perfect += grade == 1;
        c.streak = grade == 3 ? 0 : c.streak + 1;
        c.longest = std::max(c.longest, c.streak);
    }
    const char* names[] = {"Player one", "Player two"};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(names[p]);
        EXPECT_GT(players[p].passes, 0);
        const std::string label = "UI/EndGameScreen/Player" + std::to_string(p + 1) + "ResultsCard/Player" +
                                  std::to_string(p + 1) + "Results";
        std::string value;
        for (long i = 0; i <= won; ++i) {
            const json& line = run.trace[static_cast<std::size_t>(i)];
            if (line.value("ev", "") == "text" && line.value("path", "") == label) value = line["value"];
        }
        EXPECT_EQ(value, std::string(names[p]) + "\n" + std::to_string(players[p].passes) + " passes\n" +
                             std::to_string(players[p].perfect) + " Perfect\nStreak " +
                             std::to_string(players[p].longest));
    }
}

// The run's result is saved as the run ends, not only when the game quits.
TEST_F(ProgressRun, AKillHalfASecondAfterTheEndScreenKeepsTheBest) {
    std::filesystem::create_directories(work());
    std::ofstream(work() / "play.script") << script(10);
    const std::filesystem::path trace = work() / "trace.jsonl";
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        const std::string data = dataDir().string(), scriptFile = (work() / "play.script").string(),
                          traceFile = trace.string(), binary = this->game().string();
        execl(binary.c_str(), binary.c_str(), "--headless", "--scene", "Round", "--fps", "1000", "--seconds",
              "100000", "--data-dir", data.c_str(), "--script", scriptFile.c_str(), "--trace", traceFile.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(trace);
        for (std::string line; !ended && std::getline(in, line);)
            ended = line.find(R"("path":"UI/EndGameScreen","value":true)") != std::string::npos;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(ended) << "the end screen never showed";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game was still running when it was killed";

    const GameRun again = Play("--scene Round --seconds 2");
    EXPECT_EQ(last(again, "UI/HomeScreen/SongList/01/Best"), "Best: week 1");
}

}  // namespace
