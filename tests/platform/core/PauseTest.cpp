// The application's pause: no frame runs while it lasts, so neither game nor real time passes
// for updates, routines and delayed calls, and everything goes on where it stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;

// The second wait begins only when the first is over. Without a pause "scaled" is due at 0.3 s,
// and "real" 0.3 s after that.
platform::Routine waits(std::vector<std::string>& out) {
    co_await platform::WaitForSeconds{0.3f};
    out.push_back("scaled");
    co_await platform::WaitForSecondsRealtime{0.3f};
    out.push_back("real");
}

// Counts the steps taken during a pause and keeps the pause notices in the order they came.
class Listener : public platform::EngineModule {
public:
    void WhilePaused() override { ++pausedFrames; }
    void ApplicationPause(bool paused) override { notices.push_back(paused); }
    int pausedFrames = 0;
    std::vector<bool> notices;
};

TEST(Pause, NothingRunsWhilePausedAndEverythingGoesOnWhereItStopped) {
    RegisterTestTypes();
    journal().clear();
    Engine engine;
    auto listener = std::make_shared<Listener>();
    engine.AddModule(listener);
    auto* recorder = GameObject::Create("R").AddComponent<Recorder>();
    recorder->tag = "r";
    std::vector<std::string> resumed;
    recorder->StartCoroutine(waits(resumed));
    // The steps are 0.1 s long, so 0.45 s falls between two frames and the call comes in the one
    // at 0.5 s.
    recorder->Invoke("Bump", 0.45f);
    engine.Step(0.1);
    engine.Step(0.1);
    journal().clear();

    engine.SendApplicationPause(true);
    // A second request while already paused must change nothing; the notices are compared at the
    // end.
    engine.SendApplicationPause(true);
    // Fifty steps of 0.1 s are 5 s. Game and real time stay at 0.2 s and the frame count at 2,
    // while the run's own time reaches 0.2 + 5 = 5.2 s.
    for (int i = 0; i < 50; ++i) engine.Step(0.1);
    EXPECT_TRUE(journal().empty()) << "no update and no delayed call";
    EXPECT_TRUE(resumed.empty()) << "no routine step";
    EXPECT_EQ(platform::Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(platform::Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(platform::Time::realtimeSinceStartup(), 0.2f);
    EXPECT_NEAR(engine.clock().runtime, 5.2, 1e-9) << "the run's own time goes on";
    EXPECT_EQ(listener->pausedFrames, 50);

    engine.SendApplicationPause(false);
    // Brings game time from 0.2 to 0.3 s, just enough for the first wait. Had the pause counted,
    // the delayed call would be in the journal too.
    engine.Step(0.1);
    EXPECT_EQ(resumed, std::vector<std::string>{"scaled"}) << "0.3 s of game time after it began";
    EXPECT_EQ(journal(), std::vector<std::string>{"r.Update"});
    // These two steps lead to 0.4 and 0.5 s, and only the second passes the 0.45 s of the delayed
    // call.
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(journal().back(), "r.Bump") << "0.45 s of game time after it was asked for";
    engine.Step(0.1);
    engine.Step(0.1);
    // Game time is now 0.8 s. The real-time wait began at 0.3 s and was due at about 0.6 s, so
    // rounding cannot decide the result.
    engine.Step(0.1);
    EXPECT_EQ(resumed, (std::vector<std::string>{"scaled", "real"}));
    EXPECT_EQ(listener->notices, (std::vector<bool>{true, false})) << "a repeated pause is no new notice";
}

}  // namespace
}  // namespace coretest
