// The autoplay bot with a reaction delay, through the executable: 40 ms late on every tap, on a
// game whose remembered input offset is 40 ms (and whose notes are drawn 100 ms ahead), it plays
// ten minutes with the very grades of a bot with no delay on a game with no offsets.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

using nlohmann::json;

// Every grade the lanes showed, in order, with its lane: 1 Perfect, 2 Good, 3 a miss.
std::vector<std::string> grades(const GameRun& run) {
    std::vector<std::string> out;
    for (const json& line : run.trace)
        if (line["ev"] == "anim" && line.value("parameter", "") == "Check" && line["value"] != 0)
            out.push_back(line["path"].get<std::string>() + " " + line["value"].dump());
    return out;
}

class BotLatency : public GameRunTest {};

TEST_F(BotLatency, ADelayTheInputOffsetMatchesPlaysTheGradesOfNoDelay) {
    const std::string arguments = "--scene Round --autoplay --seed 3 --seconds 600";
    const GameRun prompt = Play(arguments);
    ForgetData();
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "(Offsets).ea") << R"({"inputMs":40,"visualMs":100})";
    const GameRun late = Play(arguments + " --bot-latency 0.04");

    const std::vector<std::string> expected = grades(prompt);
    ASSERT_GT(expected.size(), 500u);
    EXPECT_EQ(grades(late), expected);
    const auto summary = [](const GameRun& run) { return run.output.substr(run.output.find("autoplay:")); };
    EXPECT_EQ(summary(late), summary(prompt));
}

TEST_F(BotLatency, ADelayAloneMakesTheTapsLate) {
    const std::string arguments = "--scene Round --autoplay --seed 3 --seconds 120";
    const GameRun prompt = Play(arguments);
    ForgetData();
    EXPECT_NE(grades(Play(arguments + " --bot-latency 0.2")), grades(prompt));
}

}  // namespace
