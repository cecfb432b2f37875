// The lanes' keys as a player chooses them on the settings screen, through the executable: what
// is refused and why, Reset, the rounds following the choice, a stored key that names nothing,
// and a choice that outlives the game killed a second after it.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../GameRun.h"

namespace {

const nlohmann::json defaults = {{"onePlayer", {"D", "F", "J", "K"}},
                                 {"onePlayerSecond", {"Left", "Up", "Down", "Right"}},
                                 {"playerOne", {"A", "W", "S", "D"}},
                                 {"playerTwo", {"Left", "Up", "Down", "Right"}}};

class ChosenKeys : public GameRunTest {
protected:
    std::filesystem::path record() const { return dataDir() / "(LaneKeys).ea"; }
    nlohmann::json stored() const { return nlohmann::json::parse(ContentOf(record())); }

    // The status line's texts, in order.
    static std::vector<std::string> statusLines(const GameRun& run) {
        std::vector<std::string> lines;
        for (const auto& line : run.trace)
            if (line["ev"] == "text" && line["path"] == "UI/Screen/KeysStatus") lines.push_back(line["value"]);
        return lines;
    }
    // The last text the object at `path` was given, or "".
    static std::string lastText(const GameRun& run, const std::string& path) {
        std::string text;
        for (const auto& line : run.trace)
            if (line["ev"] == "text" && line["path"] == path) text = line["value"];
        return text;
    }
};

TEST_F(ChosenKeys, AKeyAnotherLaneOfTheSameRoundPlaysOrTheMenusKeepIsRefusedWithALine) {
    const struct {
        const char* button;
        const char* key;
        const char* line;  // the line after the key; empty for a key taken
    } cases[] = {
        {"OnePlayer/Up", "G", "One player's Up: G"},
        {"OnePlayer/Down", "G", "G already plays one player's Up: press another key, or Escape"},
        {"OnePlayer/Down", "Left", "\u2190 already plays one player's second Left: press another key, or Escape"},
        {"OnePlayer/Down", "Space", "Space is kept for the menus: press another key, or Escape"},
        {"OnePlayer/Down", "Escape", ""},
        // The two-player round has keys of its own: A plays nothing in the single-player round.
        {"OnePlayer/Left", "A", "One player's Left: A"},
        {"PlayerOne/Left", "Left", "\u2190 already plays player two's Left: press another key, or Escape"},
        {"PlayerOne/Left", "Keypad_4", "Player one's Left: Keypad 4"},
    };
    std::string script;
    double t = 0.5;
    for (const auto& c : cases) {
        script += std::to_string(t) + " click " + c.button + "\n" + std::to_string(t + 0.1) + " key " + c.key + "\n";
        t += 0.3;
    }
    const GameRun run = Play("--scene Settings --seconds " + std::to_string(t + 0.5), script);
    const std::vector<std::string> lines = statusLines(run);
    ASSERT_EQ(lines.size(), 2 * std::size(cases)) << "a line for every press of a lane's button and every key";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].button) + " " + cases[i].key);
        EXPECT_EQ(lines[2 * i + 1], cases[i].line);
    }
    nlohmann::json expected = defaults;
    expected["onePlayer"] = {"A", "G", "J", "K"};
    expected["playerOne"] = {"Keypad 4", "W", "S", "D"};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(lastText(run, "UI/Screen/Keys/OnePlayer/Up/Caption"), "G");
}

TEST_F(ChosenKeys, ARefusedKeyLeavesTheButtonWaitingForTheNext) {
    const GameRun run = Play("--scene Settings --seconds 1.5",
                             "0.5 click OnePlayer/Down\n0.6 key F\n0.7 key H\n0.8 key B\n");
    EXPECT_EQ(statusLines(run).back(), "One player's Down: H");
    EXPECT_EQ(stored()["onePlayer"], nlohmann::json({"D", "F", "H", "K"})) << "B came after the choice was made";
}

TEST_F(ChosenKeys, ResetBringsBackEveryFirstKey) {
    Play("--scene Settings --seconds 1.5", "0.5 click OnePlayer/Up\n0.6 key G\n0.7 click PlayerTwo/Down\n0.8 key L\n");
    ASSERT_NE(stored(), defaults);
    const GameRun run = Play("--scene Settings --seconds 1", "0.5 click ResetKeys\n");
    EXPECT_EQ(stored(), defaults);
    EXPECT_EQ(lastText(run, "UI/Screen/Keys/PlayerTwo/Down/Caption"), "\u2193");
}

// Keys and the navigation alike: Tab to a lane's button, Enter to choose, and the arrow key
// that follows is the lane's key rather than a move of the focus.
TEST_F(ChosenKeys, TheKeyboardAloneChoosesAKey) {
    std::string script;
    double t = 0.5;
    // From Calibrate sound to the single player's second Left: the picture's calibration and
    // the first set's four lanes lie between.
    for (int i = 0; i < 6; ++i, t += 0.1) script += std::to_string(t) + " key Tab\n";
    script += std::to_string(t) + " key Return\n" + std::to_string(t + 0.1) + " key Keypad_7\n";
    const GameRun run = Play("--scene Settings --seconds 2", script);
    EXPECT_EQ(stored()["onePlayerSecond"], nlohmann::json({"Keypad 7", "Up", "Down", "Right"}))
        << statusLines(run).back();
}

// The rounds bind the chosen keys to their lanes, show them on the key caps and the panel's
// line, and the authored keys the choice replaced play nothing.
TEST_F(ChosenKeys, TheRoundsPlayTheChosenKeysAndShowThem) {
    Play("--scene Settings --seconds 2",
         "0.5 click OnePlayer/Up\n0.6 key G\n0.7 click OnePlayerSecond/Down\n0.8 key B\n"
         "0.9 click PlayerTwo/Right\n1.0 key L\n");

    const GameRun round = Play("--scene Round --seconds 5",
                               "1 click 01/Play\n2.5 click TapToPlayPanel\n3.5 key G\n3.7 key F\n3.9 key B\n");
    EXPECT_EQ(lastText(round, "UI/InGameScreen/ButtonPanel/Up/Key"), "G");
    EXPECT_EQ(lastText(round, "UI/InGameScreen/TapToPlayPanel/Keys"),
              "Lanes left to right: D G J K, or \u2190 \u2191 B \u2192");
    long ups = 0, downs = 0;
    for (const auto& line : round.trace) {
        ups += line["ev"] == "click" && line["path"] == "UI/InGameScreen/ButtonPanel/Up";
        downs += line["ev"] == "click" && line["path"] == "UI/InGameScreen/ButtonPanel/Down";
    }
    EXPECT_EQ(ups, 1) << "G plays Up, F nothing";
    EXPECT_EQ(downs, 1) << "B plays Down";

    const GameRun duel = Play("--scene Round2p --seconds 2", "1 click 01/Play\n");
    EXPECT_EQ(lastText(duel, "UI/InGameScreen/ButtonPanel/Right2/Key"), "L");
    EXPECT_EQ(lastText(duel, "UI/InGameScreen/TapToPlayPanel/Keys"),
              "Player one A W S D, player two \u2190 \u2191 \u2193 L");
}

TEST_F(ChosenKeys, AStoredKeyThatNamesNoKeyLeavesItsLaneAtItsDefaultWithOneLine) {
    std::filesystem::create_directories(dataDir());
    nlohmann::json broken = defaults;
    broken["onePlayer"] = {"D", "NoSuchKey", "J", "K"};
    broken["playerTwo"] = {"Left", "Up"};
    std::ofstream(record()) << broken.dump();
    const GameRun run = Play("--scene Round --seconds 2", "1 click 01/Play\n");
    const std::string upLine = "keys: one player's Up in " + record().string() +
                               " names no key ('NoSuchKey'): the lane keeps F";
    const size_t at = run.output.find(upLine);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(upLine, at + 1), std::string::npos) << "one line";
    EXPECT_NE(run.output.find("player two's Down in " + record().string() + " names no key (''): the lane keeps Down"),
              std::string::npos)
        << "a set cut short keeps the defaults of the lanes it lacks";
    EXPECT_EQ(lastText(run, "UI/InGameScreen/TapToPlayPanel/Keys"),
              "Lanes left to right: D F J K, or \u2190 \u2191 \u2193 \u2192");
}

// The choice is saved as it is made: the game killed a second after the record shows it (no
// quit, no pause) remembers it on the next launch.
TEST_F(ChosenKeys, AChosenKeyOutlivesTheGameKilledASecondLater) {
    std::filesystem::create_directories(work());
    std::ofstream(work() / "choose.script") << "0.3 click OnePlayer/Right\n0.4 key L\n";
    const pid_t pid = StartInBackground({"--fps", "60", "--scene", "Settings", "--seconds", "1000000", "--script",
                                         (work() / "choose.script").string(), "--trace",
                                         (work() / "choose.jsonl").string()},
                                        work() / "choose.log");
    ASSERT_GE(pid, 0);
    bool chosen = false;
    for (int i = 0; i < 1000 && !chosen; ++i) {
        chosen = ContentOf(record()).find(R"(["D","F","J","L"])") != std::string::npos;
        if (!chosen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int status = EndWith(pid, SIGKILL);
    ASSERT_TRUE(chosen) << "the key was never taken";
    ASSERT_EQ(status, 128 + SIGKILL) << "status " << status;

    EXPECT_EQ(stored()["onePlayer"], nlohmann::json({"D", "F", "J", "L"}));
    const GameRun next = Play("--scene Round --seconds 2", "1 click 01/Play\n");
    EXPECT_EQ(lastText(next, "UI/InGameScreen/ButtonPanel/Right/Key"), "L");
}

}  // namespace
