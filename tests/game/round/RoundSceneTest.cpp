// The shipped round scene played whole, through the executable, as a tester would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace roundtest {
namespace {

namespace fs = std::filesystem;

struct Played {
    std::string output;
    std::string trace;
};

class RoundScene : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("lumbra-round-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Played play(const std::string& arguments, const std::string& script = "") {
        std::string command = std::string(LUMBRA_BINARY_DIR) +
                              "/app/lumbra --headless --scene Round --data-dir " + (dir_ / "data").string() +
                              " --trace " + (dir_ / "trace.jsonl").string() + " " + arguments;
        if (!script.empty()) {
            std::ofstream(dir_ / "play.script") << script;
            command += " --script " + (dir_ / "play.script").string();
        }
        Played run;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::array<char, 4096> chunk;
        while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
        EXPECT_EQ(pclose(pipe), 0) << run.output;
        std::ifstream in(dir_ / "trace.jsonl");
        run.trace.assign(std::istreambuf_iterator<char>(in), {});
        return run;
    }

    fs::path dir_;
};

TEST_F(RoundScene, AutoplayPassesWeeksAndSaysWhatHappened) {
    const Played run = play("--autoplay --seed 7 --seconds 40");
    EXPECT_NE(run.output.find("autoplay: 40.0 s, week 2 reached, 2 weeks passed"), std::string::npos)
        << run.output;
    EXPECT_NE(run.trace.find(R"("path":"UI/InGameScreen/NextWeekPanel","value":true)"), std::string::npos);
    EXPECT_NE(run.trace.find(R"("path":"UI/InGameScreen/CountPanel/WeekText","value":"Week 2")"),
              std::string::npos);
}

TEST_F(RoundScene, WithoutAutoplayNothingIsPlayedOrPrinted) {
    const Played run = play("--seconds 20");
    EXPECT_EQ(run.output.find("autoplay:"), std::string::npos);
    EXPECT_EQ(run.trace.find(R"("path":"UI/InGameScreen","value":true)"), std::string::npos);
}

// A week left alone loses the run; the end screen's keys restart it and go back to the list.
TEST_F(RoundScene, KeysDriveTheScreens) {
    const Played run = play("--seconds 20",
                            "1.5 click 01/Play\n"
                            "2.0 key Space\n"
                            "2.5 key D\n"
                            "14 key Return\n"
                            "15 key Space\n"
                            "16 key Escape\n");
    const size_t tapped = run.trace.find(R"("ev":"click","path":"UI/InGameScreen/TapToPlayPanel")");
    const size_t lane = run.trace.find(R"("ev":"click","path":"UI/InGameScreen/ButtonPanel/Left")");
    const size_t lost = run.trace.find(R"("path":"UI/EndGameScreen","value":true)");
    const size_t restarted = run.trace.find(R"("ev":"click","path":"UI/EndGameScreen/RestartButton")");
    ASSERT_NE(tapped, std::string::npos);
    ASSERT_NE(lane, std::string::npos);
    ASSERT_NE(lost, std::string::npos);
    ASSERT_NE(restarted, std::string::npos);
    EXPECT_LT(tapped, lane);
    EXPECT_LT(lane, lost);
    EXPECT_LT(lost, restarted);
    // Escape in play has no button to press: the run goes on.
    EXPECT_EQ(run.trace.find(R"("ev":"click","path":"UI/EndGameScreen/ListMenuButton")"), std::string::npos);
}

}  // namespace
}  // namespace roundtest
