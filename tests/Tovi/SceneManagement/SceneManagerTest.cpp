/*
 * Checks the game's SceneManager on an engine with a build list of two scenes: the start callback
 * runs inside the call, the scene changes during the next step, and a scene outside the list is
 * logged and leaves the current one in place.
 */
#include "Tovi/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace tovitest {
namespace {

using Tovi::SceneManagement::SceneManager;

// Scenes "First" and "Second", each holding one object named after it.
class SceneLoads : public ::testing::Test {
protected:
    // The list and the builder must be in place before LoadNow, which builds "First" at once so
    // that every test starts inside a scene.
    SceneLoads() {
        engine.scenes().buildList({"First", "Second"});
        engine.scenes().builder([](platform::Engine& e, platform::Scene& scene) {
            e.CreateObject(scene.name(), nullptr, &scene);
        });
        EXPECT_TRUE(engine.scenes().LoadNow("First"));
    }
    std::string shown() { return engine.scenes().activeScene()->name(); }
    platform::Engine engine;
};

TEST_F(SceneLoads, TheCallbackRunsFirstAndTheSceneFollowsAtTheEndOfTheFrame) {
    std::vector<std::string> seen;
    SceneManager::LoadScene("Second", [&] { seen.push_back("onStart in " + shown()); });
    EXPECT_EQ(seen, std::vector<std::string>{"onStart in First"});
    EXPECT_EQ(shown(), "First");
    engine.Step(0.1);
    EXPECT_EQ(shown(), "Second");
    // An index counts from 0 in build list order, so this goes back to "First".
    SceneManager::LoadScene(0);
    engine.Step(0.1);
    EXPECT_EQ(shown(), "First");
    EXPECT_NE(engine.Find("First"), nullptr);
}

// The callback runs even though its load fails. With two scenes the valid indices are 0 and 1, so
// 7 is refused with an error of its own.
TEST_F(SceneLoads, AnUnknownSceneIsOneErrorAndTheOldSceneStays) {
    LogCapture log;
    bool started = false;
    SceneManager::LoadScene("Third", [&] { started = true; });
    SceneManager::LoadScene(7);
    engine.Step(0.1);
    EXPECT_TRUE(started);
    EXPECT_EQ(shown(), "First");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"cannot load scene 'Third': it is not in the build list",
                                                     "cannot load scene 7: the build list has 2 scenes"}));
}

}  // namespace
}  // namespace tovitest
