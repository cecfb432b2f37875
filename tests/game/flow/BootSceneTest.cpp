// The game from launch, through the executable: the policy's popup on a new player's first
// launch, the consent remembered by the next one, and the scenes the command line opens.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

// Each test runs the game with Play, giving it flags and a script of timed input, and then checks
// the trace that run left behind. Find gives the index of a matching trace line or -1, and passing
// an earlier index as the starting point ties an effect to its cause. The data directory outlives
// a single Play, so a second launch in the same test reads the consent the first one saved.
class Boot : public GameRunTest {
protected:
    std::string record() {
        std::ifstream in(dataDir() / "(Loader+Data).ea");
        // A missing record reads as an empty string, which fails a comparison with the expected
        // JSON instead of throwing.
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The real time of the first trace line that matches, or -1.
    static double at(const GameRun& run, const nlohmann::json& match) {
        const long found = run.Find(match);
        // The -1 for no match lies far outside the 0.05 s tolerance around the expected times, so
        // a missing event fails the check too.
        return found < 0 ? -1 : run.trace[static_cast<size_t>(found)]["rt"].get<double>();
    }
    static constexpr const char* popup = "Loader/PolicyPopup";
};

TEST_F(Boot, ANewPlayerAcceptsThePolicyOnceAndIsNotAskedAgain) {
    // The popup shows at 2 s, the click comes at 3 s and home opens at 5 s, so six seconds leave
    // one to spare.
    const GameRun first = Play("--seconds 6", "3 click AcceptPolicyBtn\n");
    EXPECT_NEAR(at(first, {{"ev", "active"}, {"path", popup}, {"value", true}}), 2, 0.05)
        << "the popup shows once the boot scene's two seconds are over";
    const long accepted = first.Find({{"ev", "click"}, {"path", "Loader/PolicyPopup/AcceptPolicyBtn"}});
    ASSERT_GE(accepted, 0);
    // Searching from the click keeps an earlier hiding of the popup from counting; a -1 fails
    // because accepted is at least 0.
    EXPECT_GE(first.Find({{"ev", "active"}, {"path", popup}, {"value", false}}, accepted), accepted);
    EXPECT_NEAR(at(first, {{"ev", "scene"}, {"name", "MHome"}}), 5, 0.05) << "home two seconds after accepting";
    EXPECT_EQ(record(), R"({"isPolicyAccepted":true})") << "saved when the game quit";

    // Nothing clears the data between the two runs. With the consent read back, home opens at 2 s
    // instead of 5 s.
    const GameRun second = Play("--seconds 4");
    EXPECT_FALSE(second.Has({{"ev", "active"}, {"path", popup}, {"value", true}}));
    EXPECT_NEAR(at(second, {{"ev", "scene"}, {"name", "MHome"}}), 2, 0.05);
    EXPECT_EQ(record(), R"({"isPolicyAccepted":true})");
}

TEST_F(Boot, ThePolicyButtonOpensTheAddressAndChangesNothingElse) {
    const GameRun run = Play("--seconds 5", "3 click PolicyBtn\n");
    const long clicked = run.Find({{"ev", "click"}, {"path", "Loader/PolicyPopup/PolicyBtn"}});
    ASSERT_GE(clicked, 0);
    // The address must be the very next trace line after the click, with nothing logged between
    // them.
    EXPECT_EQ(run.Find({{"ev", "url"}, {"address", "https://example.com/lumbra/privacy-policy"}}, clicked),
              clicked + 1);
    // Matching on the event alone catches any object or scene, over the two seconds left after the
    // click.
    for (const char* ev : {"active", "scene", "sceneload", "create", "destroy"})
        EXPECT_EQ(run.Find({{"ev", ev}}, clicked), -1) << ev << " after the policy button";
    // The record is written at quit even without consent, so false is expected here, not a missing
    // file.
    EXPECT_EQ(record(), R"({"isPolicyAccepted":false})");
}

// Every scene of the build list the generator writes, by its name and by its index.
TEST_F(Boot, TheGameOpensTheBootSceneAndTheCommandLineAnyOtherByNameOrIndex) {
    std::ifstream built(std::filesystem::path(LUMBRA_CONTENT_DIR) / "scenes" / "build.json");
    const std::vector<std::string> scenes = nlohmann::json::parse(built).at("scenes");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "Boot");
    struct Case {
        std::string arguments;
        std::string scene;
        int index;
    };
    std::vector<Case> cases{{"", "Boot", 0}};
    // Index 0 is covered by the launch without a scene argument. Five scenes would give 1 + 2 * 4
    // = 9 launches.
    for (size_t i = 1; i < scenes.size(); ++i) {
        cases.push_back({"--scene " + scenes[i], scenes[i], static_cast<int>(i)});
        cases.push_back({"--scene " + std::to_string(i), scenes[i], static_cast<int>(i)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameRun run = Play(c.arguments + " --frames 2");
        // The first scene event is the one that counts: passing through another scene on the way
        // would fail.
        const long first = run.Find({{"ev", "scene"}});
        ASSERT_GE(first, 0);
        EXPECT_EQ(run.trace[static_cast<size_t>(first)]["name"], c.scene);
        EXPECT_EQ(run.trace[static_cast<size_t>(first)]["index"], c.index);
    }
}

// Headless, a load takes the same frames every time, whatever the frame rate.
TEST_F(Boot, ALoadBehindTheBarRepeatsFrameForFrame) {
    const auto loadFrames = [this](const char* fps) {
        const GameRun run = Play(std::string("--scene MHome --seconds 3 --fps ") + fps, "0.5 click PlayOnePlayer\n");
        std::vector<std::pair<long, float>> rows;
        for (const auto& line : run.trace)
            if (line["ev"] == "sceneload" && line["op"] == "progress")
                rows.emplace_back(line["frame"].get<long>(), line["progress"].get<float>());
        return rows;
    };
    const auto first = loadFrames("30");
    // Without a minimum, two runs that logged no progress would compare as equal.
    ASSERT_GE(first.size(), 10u);
    EXPECT_EQ(loadFrames("30"), first);
    const auto faster = loadFrames("120");
    ASSERT_EQ(faster.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(faster[i].second, first[i].second);
        // The click at 0.5 s falls near frame 15 at 30 fps and near frame 60 at 120 fps, so frames
        // are counted from each run's first progress line.
        EXPECT_EQ(faster[i].first - faster[0].first, first[i].first - first[0].first);
    }
}

// A finger on the first mode, and again while its round loads: the bar's panel takes the second.
TEST_F(Boot, ATapChoosesAModeAndATapDuringTheLoadReachesNothingBelowTheBar) {
    const GameRun run = Play("--scene MHome --seconds 3", "0.5 tap 640 327\n0.6 tap 640 327\n0.6 tap 640 420\n");
    long clicks = 0;
    for (const auto& line : run.trace) clicks += line["ev"] == "click";
    // Three taps, one click: the second repeats the first's position and the third lands lower,
    // both while the round loads.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(run.Has({{"ev", "click"}, {"path", "UI/Menu/PlayOnePlayer"}}));
    long slots = 0;
    for (const auto& line : run.trace) slots += line["ev"] == "ad" && line.value("op", "") == "slot";
    EXPECT_EQ(slots, 1);
    EXPECT_TRUE(run.Has({{"ev", "scene"}, {"name", "Round"}}));
    EXPECT_FALSE(run.Has({{"ev", "sceneload"}, {"name", "Round2p"}}));
}

// The keyboard alone: choose the second mode, press it, and come back with Escape.
TEST_F(Boot, KeysChooseAModeAndEscapeComesHome) {
    const GameRun run = Play("--scene MHome --seconds 6",
                             "0.5 key Tab\n0.6 key Tab\n0.7 key Up\n0.8 key Return\n4.5 key Escape\n");
    std::vector<std::string> focus;
    // The prefix leaves out whatever takes the focus inside the round. Three keys move the focus,
    // so the first of the four entries before the round is the focus home gives by itself.
    for (const auto& line : run.trace)
        if (line["ev"] == "focus" && line["path"].get<std::string>().starts_with("UI/Menu/"))
            focus.push_back(line["path"]);
    EXPECT_EQ(focus, (std::vector<std::string>{"UI/Menu/PlayOnePlayer", "UI/Menu/PlayTwoPlayers",
                                                "UI/Menu/PracticeButton", "UI/Menu/PlayTwoPlayers",
                                                "UI/Menu/PlayOnePlayer"}))
        << "back home, the first mode has the focus again";
    const long pressed = run.Find({{"ev", "click"}, {"path", "UI/Menu/PlayTwoPlayers"}});
    // Each search starts where the last one ended, which proves the order: mode pressed, round
    // shown, home button clicked by Escape, home shown.
    const long round = run.Find({{"ev", "scene"}, {"name", "Round2p"}}, pressed);
    const long back = run.Find({{"ev", "click"}, {"path", "UI/HomeScreen/HomeButton"}}, round);
    EXPECT_GE(pressed, 0);
    EXPECT_GE(round, 0);
    EXPECT_GE(back, 0);
    EXPECT_GE(run.Find({{"ev", "scene"}, {"name", "MHome"}}, back), 0);
}

}  // namespace
