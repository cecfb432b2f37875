// The demo's panels for the pool, the flip-books, the health bars and the screen's fitting,
// worked through their buttons as a player would.
#include <gtest/gtest.h>

#include <string>

#include "../GameRun.h"
#include "DemoFixture.h"
#include "Tovi/util/Health.h"
#include "Tovi/util/HealthManager.h"
#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "Tovi/util/SimpleAnimation.h"
#include "platform/core/Pointer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace {

class DemoUtilities : public DemoScene {
protected:
    // The step after the click gives the scene a frame to react, so text and counts are read after
    // they have been refreshed.
    void click(const std::string& path) {
        platform::Pointer::Click(object(path));
        engine.Step(frame);
    }
    // poolHolder gives the index of the named pool within poolList, and at() throws if either
    // lookup fails. The result refers to the pool's own list, so its size grows when the pool
    // makes more copies.
    const std::vector<platform::Ref<platform::GameObject>>& eggs() {
        const Tovi::Pool& pool = *Tovi::Pool::instance();
        return pool.poolList.at(static_cast<size_t>(pool.poolHolder.at("FloatingEgg")));
    }
    // A copy counts as in use while it is active; sleeping copies stay in the list, ready for
    // reuse.
    int eggsInUse() {
        int n = 0;
        for (const auto& egg : eggs()) n += egg->activeSelf() ? 1 : 0;
        return n;
    }
    const std::string& text(const std::string& path) { return component<platform::Text>(path).text(); }
};

TEST_F(DemoUtilities, BurstCollectAndStopAllTheEggs) {
    click("Canvas/PoolPanel/Burst");
    EXPECT_EQ(eggsInUse(), 5);
    EXPECT_EQ(text("Canvas/PoolPanel/CountText"), "eggs in use 5 · followed 5 · made 6");
    click("Canvas/PoolPanel/Collect");
    EXPECT_EQ(eggsInUse(), 3) << "two white eggs go back; the gold one between them lends its position";
    // Three eggs are still out and five more are asked for, which makes eight; the pool holds six,
    // so it has to grow by two.
    click("Canvas/PoolPanel/Burst");
    EXPECT_EQ(eggs().size(), 8u) << "two more than the six made ahead";
    EXPECT_EQ(eggsInUse(), 8);
    click("Canvas/PoolPanel/StopAll");
    // The six followed copies go back and the two grown ones stay out, although no running pool is
    // left.
    EXPECT_EQ(eggsInUse(), 2) << "copies grown beyond the six are not followed";
    EXPECT_TRUE(Tovi::PoolManager::instance()->runningPools().empty());
    // runTo wants an absolute time, hence the current time plus three seconds, long enough for the
    // remaining eggs to finish rising.
    runTo(engine.clock().realtime + 3);
    EXPECT_EQ(eggsInUse(), 0) << "every egg puts itself back to sleep at the end of its rise";
}

TEST_F(DemoUtilities, FlipBooksPlayForwardsReversedAndLooped) {
    const auto& sprite = component<Tovi::SimpleAnimation>("FlipBooks/Sprite");
    EXPECT_TRUE(sprite.Loop) << "looping from the start";
    click("Canvas/FlipBookPanel/Reverse");
    EXPECT_TRUE(sprite.Reverse);
    EXPECT_FALSE(sprite.Loop);
    // Reversed play starts on the last frame, index 5, and counts down to 0.
    EXPECT_EQ(sprite.currentFrame, 5);
    runTo(engine.clock().realtime + 3);
    EXPECT_EQ(sprite.currentFrame, 0);
    EXPECT_FALSE(sprite.isPlaying);
    // The status text counts frames from one, so index 0 reads "frame 1". Only the beginning is
    // compared, leaving the rest of the text free to vary.
    EXPECT_EQ(text("Canvas/FlipBookPanel/StatusText").find("frame 1 · reverse, once · "), 0u)
        << text("Canvas/FlipBookPanel/StatusText");
    for (const char* book : {"Canvas/FlipBookPanel/Image", "FlipBooks/Mesh"})
        EXPECT_EQ(component<Tovi::SimpleAnimation>(book).currentFrame, 0) << book;
    click("Canvas/FlipBookPanel/Forward");
    click("Canvas/FlipBookPanel/Loop");
    EXPECT_TRUE(sprite.Loop);
    EXPECT_FALSE(sprite.Reverse);
    // Three buttons have been clicked by now, Reverse, Forward and Loop, and the count shown
    // matches them.
    EXPECT_NE(text("Canvas/FlipBookPanel/StatusText").find("restarts 3"), std::string::npos)
        << text("Canvas/FlipBookPanel/StatusText");
}

TEST_F(DemoUtilities, HitsShowTheBarsUntilNoHealthIsLeft) {
    const Tovi::HealthManager& manager = *Tovi::HealthManager::instance();
    ASSERT_EQ(manager.Healths.size(), 3u);
    Tovi::Health& bar = *manager.Healths[0];
    // A bar is hidden at full health and again at zero, so it shows only in between.
    EXPECT_FALSE(bar.spriteRenderer().enabled()) << "full";
    click("Canvas/HealthPanel/Hit");
    EXPECT_EQ(bar.health(), 75);
    EXPECT_TRUE(bar.spriteRenderer().enabled());
    // The bar's fill is the remaining share of health, 75 / 100 = 0.75, passed through a material
    // property.
    EXPECT_FLOAT_EQ(bar.spriteRenderer().material().GetFloat("_Horizontal"), 0.75f);
    EXPECT_EQ(text("Canvas/HealthPanel/HealthText"), "health 75 / 100");
    // Three targets with two effects each give six running pools.
    EXPECT_EQ(Tovi::PoolManager::instance()->runningPools().size(), 6u)
        << "an impact and a number per target";
    // Each hit takes 25, so three more bring 75 down to 0.
    for (int i = 0; i < 3; ++i) click("Canvas/HealthPanel/Hit");
    EXPECT_EQ(bar.health(), 0);
    EXPECT_FALSE(bar.spriteRenderer().enabled()) << "no health left";
    click("Canvas/HealthPanel/Heal");
    EXPECT_TRUE(bar.spriteRenderer().enabled());
    object("HealthTargets/Small").transform().rotation(50);
    // The bar is levelled during a step, so its rotation is read only after one has run.
    engine.Step(frame);
    EXPECT_FLOAT_EQ(bar.transform().rotation(), 0) << "held level while its target spins";
}

TEST_F(DemoUtilities, TheScreenPanelShowsTheChosenEntry) {
    // 16 / 9 is 1.777778 to six decimals, the same aspect as the 1280 x 720 screen expected below.
    EXPECT_EQ(text("Canvas/ScreenPanel/FilterText"), "Width: 16, Height: 9, Aspect: 1.777778");
    EXPECT_EQ(text("Canvas/ScreenPanel/ScreenText"), "screen 1280 x 720\northographic size 5\ncamera z -10");
}

// Runs the game as a separate process, because the test is about how a whole run ends.
class DemoQuit : public GameRunTest {};

// Eggs, impacts and damage numbers still in use when the game ends go with it quietly.
TEST_F(DemoQuit, CopiesInUseEndWithTheGameWithoutComplaint) {
    // Quitting 0.2 s after the burst and 0.1 s after the hit leaves copies active at shutdown.
    const GameRun run = Play("--scene Demo", "0.2 click Burst\n0.3 click Hit\n0.4 quit\n");
    // Seeing an egg become active proves that the burst took place; without it, a run in which
    // nothing happened would also show no errors.
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", "PoolManager/FloatingEgg"}, {"value", true}}));
    EXPECT_FALSE(run.Has({{"ev", "log"}, {"level", "error"}})) << run.output;
}

}  // namespace
