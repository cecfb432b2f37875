// Changing scenes through the shipped buttons: a mode behind the loading bar, and home again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "FlowFixture.h"
#include "game/flow/LoadingPanel.h"
#include "game/flow/MoveToScene.h"

namespace {

// Starts each test on a settled home scene with an empty trace, so that its counts cover what the
// test's own clicks cause. The bar is checked in two ways: through the panel object while home is
// loaded, and through the trace's loadbar lines, which outlive the panel.
class SceneChange : public FlowFixture {
protected:
    void SetUp() override {
        Open("MHome");
        run(0.2);
        trace.clear();
    }
    LoadingPanel& panel() { return *component<Ferngrove::MoveToScene>("PlayOnePlayer").loadingPanel; }
    std::vector<float> drawnFills() const {
        std::vector<float> fills;
        for (const auto& line : trace)
            if (line["ev"] == "loadbar") fills.push_back(line["fill"]);
        return fills;
    }
};

TEST_F(SceneChange, AModeLoadsBehindTheBarRisingFromAFewSegmentsToThreeWithOneInterstitialSlot) {
    LoadingPanel& bar = panel();
    click("PlayOnePlayer");
    EXPECT_TRUE(bar.gameObject().activeSelf());
    EXPECT_EQ(bar.fill, 0.3f) << "0.3 segments at progress 0";
    ASSERT_TRUE(runUntilScene("Round"));
    EXPECT_EQ(count("ad", "op", "slot"), 1);
    const std::vector<float> fills = drawnFills();
    // An assertion that ends the test, because fills.back() below needs at least one element.
    ASSERT_GE(fills.size(), 10u) << "the bar moves over many frames";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_EQ(fills.back(), 3.0f) << "the bar is drawn full before the round replaces it";
    EXPECT_GE(count("sceneload", "op", "progress"), 10);
    EXPECT_EQ(count("scene"), 1);
    EXPECT_EQ(engine.FindByPathSuffix("LoadingPanel"), nullptr);
}

TEST_F(SceneChange, ASecondClickDuringTheLoadOffersAnotherSlotAndTheRoundStillLoadsOnce) {
    click("PlayOnePlayer");
    run(0.2);
    click("PlayOnePlayer");
    ASSERT_TRUE(runUntilScene("Round"));
    run(1);
    EXPECT_EQ(count("ad", "op", "slot"), 2);
    EXPECT_EQ(count("sceneload", "op", "start"), 1);
    EXPECT_EQ(count("scene"), 1);
    EXPECT_EQ(count("log", "level", "error"), 0);
}

TEST_F(SceneChange, WithTheTimeScaleAt0TheBarStopsWhileTheLoadGoesOn) {
    LoadingPanel& bar = panel();
    click("PlayOnePlayer");
    engine.clock().timeScale = 0;
    // One step at scale 0 passes before the fill is sampled, so the loop compares against a bar
    // whose clock has already stopped.
    engine.Step(frame);
    const float stopped = bar.fill;
    float lastProgress = 0;
    int frames = 0;
    // The scene is tested before bar.fill is read, since the step in the body may replace home and
    // its panel. The cap of 200 frames turns a load that never ends into a failure below instead
    // of a hang.
    while (scene() == "MHome" && frames++ < 200) {
        EXPECT_EQ(bar.fill, stopped);
        engine.Step(frame);
        // Each pass rereads the whole trace and the last match wins, so the value left is the
        // newest progress.
        for (const auto& line : trace)
            if (line["ev"] == "sceneload" && line["op"] == "progress") lastProgress = line["progress"];
    }
    EXPECT_EQ(scene(), "Round") << "the load is not held by the time scale";
    EXPECT_EQ(lastProgress, 0.9f);
    EXPECT_TRUE(drawnFills().empty()) << "no fixed step draws the bar at time scale 0";
}

TEST_F(SceneChange, AnUnknownBuildIndexIsOneErrorAndThePlayerStaysHome) {
    component<Ferngrove::MoveToScene>("PlayOnePlayer").sceneToLoad = 42;
    click("PlayOnePlayer");
    run(1);
    EXPECT_EQ(scene(), "MHome");
    EXPECT_FALSE(panel().gameObject().activeSelf()) << "the panel goes away again";
    // This count allows no error besides the one whose text the next count checks.
    EXPECT_EQ(count("log", "level", "error"), 1);
    EXPECT_EQ(count("log", "text", "cannot load scene 42: the build list has 8 scenes"), 1);
    click("PlayTwoPlayers");
    EXPECT_TRUE(runUntilScene("Round2p")) << "the other button still works";
}

class HomeButtons : public FlowFixture {};

TEST_F(HomeButtons, HomeComesBackAtOnceWithNoPanelAndNoAd) {
    for (const char* round : {"Round", "Round2p"}) {
        SCOPED_TRACE(round);
        Open(round);
        run(1.5);
        // Cleared after the round has settled, so that activations from opening it are not taken
        // for the click's.
        trace.clear();
        click("HomeScreen/HomeButton");
        engine.Step(frame);
        EXPECT_EQ(scene(), "MHome") << "loaded by name at the end of the frame";
        EXPECT_EQ(count("ad"), 0);
        EXPECT_EQ(count("sceneload", "async", true), 0);
        for (const auto& line : trace) {
            if (line["ev"] != "active" || line["value"] != true) continue;
            EXPECT_EQ(line["path"].get<std::string>().find("LoadingPanel"), std::string::npos);
        }
    }
}

}  // namespace
