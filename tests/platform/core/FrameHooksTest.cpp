#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Register.h"

namespace coretest {
namespace {

using platform::Behaviour;
using platform::Engine;
using platform::GameObject;

std::vector<std::string> calls;

// A platform-like base without frame hooks, and game components built on it that add them,
// some out of sight (private), some through a base between.
class Quiet : public Behaviour {};

class Ticking : public Quiet {
private:
    void Start() override { calls.push_back("Start"); }
    void Update() override { calls.push_back("Update"); }
};

class LateTicking : public Ticking {
public:
    // Start and Update are inherited from the base, where they are private, and must still be
    // called.
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
};

TEST(FrameHooks, EveryHookATypeHasIsCalledHoweverTheComponentWasMade) {
    platform::reflect::RegisterComponent<LateTicking>("FrameHooksLateTicking");
    Engine engine;
    GameObject::Create("Quiet").AddComponent<Quiet>();
    GameObject::Create("Ticking").AddComponent<Ticking>();
    const platform::TypeInfo* type = platform::TypeRegistry::instance().Find("FrameHooksLateTicking");
    ASSERT_TRUE(type);
    GameObject::Create("ByName").AddComponent(type->createComponent());
    calls.clear();
    engine.Step(0.001);
    // Two components have Start and Update, one has LateUpdate, and Quiet adds nothing. A step of
    // 0.001 s is too short to bring a FixedUpdate.
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Start", "Update", "Update", "LateUpdate"}));
    calls.clear();
    engine.Step(0.02);
    // With 0.021 s passed in total one fixed step is due, and it runs before the updates. Start
    // does not come again.
    EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "Update", "Update", "LateUpdate"}));
}

// Modules: one with a step out of sight, one with a step of its own on top of it.
class Drawing : public platform::EngineModule {
private:
    void Render() override { calls.push_back("Render"); }
};

class Committing : public Drawing {
public:
    void EndFrame() override { calls.push_back("EndFrame"); }
};

TEST(FrameHooks, EveryStepAModuleHasIsCalledHoweverItWasAdded) {
    Engine engine;
    engine.AddModule(std::make_shared<Drawing>());
    engine.AddModule(std::make_shared<Committing>());
    engine.AddModule(std::shared_ptr<platform::EngineModule>(std::make_shared<Committing>()));
    calls.clear();
    engine.Step(0.001);
    EXPECT_EQ(calls, (std::vector<std::string>{"Render", "Render", "Render", "EndFrame", "EndFrame"}));
}

// Rests from its frame hooks while `still` says so, and tells its name in each.
class Resting : public Behaviour {
public:
    explicit Resting(std::string name) : name_(std::move(name)) {}
    void Rest(bool still) { restFromFrames(still); }
    void Update() override { calls.push_back(name_ + " Update"); }
    void LateUpdate() override { calls.push_back(name_ + " LateUpdate"); }

private:
    std::string name_;
};

TEST(FrameHooks, AResterIsPassedByAndComesBackInItsPlace) {
    Engine engine;
    auto* first = GameObject::Create("First").AddComponent<Resting>("first");
    GameObject::Create("Second").AddComponent<Resting>("second");
    engine.Step(0.001);
    first->Rest(true);
    calls.clear();
    engine.Step(0.001);
    EXPECT_EQ(calls, (std::vector<std::string>{"second Update", "second LateUpdate"}));
    first->Rest(false);
    calls.clear();
    engine.Step(0.001);
    EXPECT_EQ(calls, (std::vector<std::string>{"first Update", "second Update", "first LateUpdate",
                                               "second LateUpdate"}));
}

}  // namespace
}  // namespace coretest
