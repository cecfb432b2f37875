/*
 * Checks that the engine stays usable after a copy fails, and that it stops the program when its
 * rules on frames, engines and ownership are broken. The first test needs a field type whose copy
 * throws, which the Codec below supplies through the component's field list. The others are death
 * tests: each statement runs in a child process, whose error output must match the given text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "BrokenInvariant.h"
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/reflect/Register.h"

// A value that refuses to be copied into a copy of a template.
struct Fragile {};

// Stands outside coretest because a template can be specialised only in a namespace that encloses
// it, and before FragileHolder, whose fields use it.
template <>
struct platform::reflect::Codec<Fragile> {
    static void read(const nlohmann::json&, Fragile&, ReadContext&) {}
    static nlohmann::ordered_json write(const Fragile&) { return nullptr; }
    // The only step that fails: reading and writing do nothing, so the exception can come from
    // copying alone.
    static void copy(const Fragile&, Fragile&, const CopyMap&) { throw std::runtime_error("cannot copy"); }
};

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;

class FragileHolder : public platform::Behaviour {
public:
    Fragile fragile;
    // Lists the field for reflection; without it a copy would not reach the throwing codec.
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("fragile", &FragileHolder::fragile));
    }
};

TEST(LifecycleHold, ACopyThatThrowsLeavesTheLifecycleRunning) {
    platform::reflect::RegisterComponent<FragileHolder>("FragileHolder");
    Engine engine;
    GameObject& original = engine.CreateObject("Original", nullptr, nullptr, true);
    original.AddComponent<FragileHolder>();
    EXPECT_THROW(platform::Instantiate(original), std::runtime_error);
    // Instantiate holds the lifecycle back while it copies, and the exception must not leave it
    // held. Otherwise the recorder made below would stay silent.
    EXPECT_FALSE(engine.lifecycleSuspended());
    journal().clear();
    GameObject::Create("Later").AddComponent<Recorder>();
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"})) << "objects made later come alive";
}

// The engine checks its own invariants in debug builds (BrokenInvariant.h).
TEST_F(BrokenInvariant, AFrameStartedFromInsideAFrame) {
    EXPECT_DEATH(
        {
            Engine engine;
            GameObject::Create("Again").AddComponent<Recorder>()->onUpdate = [&](Recorder&) { engine.Step(0.1); };
            engine.Step(0.1);
        },
        "never from inside it");
}

TEST_F(BrokenInvariant, EnginesEndingOutOfOrder) {
    // The first engine is ended while the second, started later, still runs.
    EXPECT_DEATH(
        {
            auto first = std::make_unique<Engine>();
            Engine second;
            first.reset();
        },
        "reverse order of their start");
}

TEST_F(BrokenInvariant, AFrameOfAnEngineNotOfItsThread) {
    // The inner engine started last and is now the one of this thread, so stepping the outer one
    // must stop the program.
    EXPECT_DEATH(
        {
            Engine outer;
            Engine inner;
            outer.Step(0.1);
        },
        "engine of its thread");
}

TEST_F(BrokenInvariant, ObjectsOfOneEngineHandledByAnother) {
    EXPECT_DEATH(
        {
            Engine first;
            GameObject& object = first.CreateObject("Mine", nullptr, nullptr);
            Engine second;
            second.Destroy(object);
        },
        "destroyed by the engine that holds it");
    // The same rule for creation: a parent from the first engine cannot take a child made by the
    // second.
    EXPECT_DEATH(
        {
            Engine first;
            GameObject& parent = first.CreateObject("Parent", nullptr, nullptr);
            Engine second;
            second.CreateObject("Child", &parent.transform(), nullptr);
        },
        "parent belongs to its engine");
}

}  // namespace
}  // namespace coretest
