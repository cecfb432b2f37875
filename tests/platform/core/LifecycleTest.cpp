/*
 * Checks which lifecycle hooks a component receives, and in what order, as objects are created,
 * switched on and off, destroyed or told to quit. Recorder components write their tag and the
 * hook's name to a shared journal. The table's scenarios drive an engine through a few steps and
 * compare the whole journal with an expected list. Separate tests cover components added during an
 * update, references to destroyed objects and hooks that throw.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CaseName.h"
#include "JournalFixture.h"
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;
using Journal = std::vector<std::string>;

struct Scenario {
    const char* name;
    std::function<void(Engine&)> run;
    Journal expected;
    friend void PrintTo(const Scenario& c, std::ostream* os) { *os << c.name; }
};

using LifecycleTest = JournalFixture<::testing::TestWithParam<Scenario>>;

// The fixture has emptied the journal before this runs. The engine is still alive at the
// comparison, so hooks called while it ends are not part of the expected list.
TEST_P(LifecycleTest, CallsHooksInOrder) {
    Engine engine;
    GetParam().run(engine);
    EXPECT_EQ(journal(), GetParam().expected);
}

// Tags are set after AddComponent, so a component added to an active object reports its own
// Awake and OnEnable under the default tag "r".
INSTANTIATE_TEST_SUITE_P(
    Scenarios, LifecycleTest,
    ::testing::Values(
        Scenario{"CreateActive",
                 [](Engine& e) {
                     // Waking happens inside AddComponent, but Start waits for the first step and
                     // comes once, just before the first Update.
                     GameObject::Create("A").AddComponent<Recorder>();
                     e.Step(0.1);
                     e.Step(0.1);
                 },
                 {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}},
        Scenario{"CreateInactiveThenActivate",
                 [](Engine& e) {
                     GameObject& a = GameObject::Create("A");
                     a.SetActive(false);
                     a.AddComponent<Recorder>()->tag = "a";
                     e.Step(0.1);
                     // The marker splits the journal. It is the first entry expected, which proves
                     // that the step before it called nothing on the inactive object.
                     journal().push_back("--");
                     a.SetActive(true);
                     e.Step(0.1);
                 },
                 {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
        Scenario{"ActivateParentWakesChildren",
                 [](Engine& e) {
                     GameObject& parent = GameObject::Create("P");
                     parent.SetActive(false);
                     GameObject& child = GameObject::Create("C", &parent.transform());
                     parent.AddComponent<Recorder>()->tag = "p";
                     child.AddComponent<Recorder>()->tag = "c";
                     GameObject& off = GameObject::Create("Off", &parent.transform());
                     // Switched off in its own right, so waking the parent does not wake it, and
                     // no "off" entry is expected.
                     off.SetActive(false);
                     off.AddComponent<Recorder>()->tag = "off";
                     // On and off again before a step: the hooks run inside the two calls, parent
                     // before child both times. The step after them then finds nothing active and
                     // brings neither Start nor Update.
                     parent.SetActive(true);
                     parent.SetActive(false);
                     e.Step(0.1);
                 },
                 {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable", "c.OnDisable"}},
        Scenario{"DisableComponent",
                 [](Engine& e) {
                     auto* r = GameObject::Create("A").AddComponent<Recorder>();
                     r->tag = "a";
                     e.Step(0.1);
                     // OnDisable comes at once and the next step has no Update. Enabling again
                     // brings OnEnable, but neither Awake nor Start a second time.
                     r->enabled(false);
                     e.Step(0.1);
                     r->enabled(true);
                     e.Step(0.1);
                 },
                 {"r.Awake", "r.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"}},
        Scenario{"DisabledBeforeFirstFrameStartsLater",
                 [](Engine& e) {
                     GameObject& a = GameObject::Create("A");
                     a.SetActive(false);
                     auto* r = a.AddComponent<Recorder>();
                     r->tag = "a";
                     // Disabled while the object is still inactive, so activation brings Awake
                     // alone. OnEnable follows when the component is enabled, and Start in the
                     // step after that.
                     r->enabled(false);
                     a.SetActive(true);
                     e.Step(0.1);
                     r->enabled(true);
                     e.Step(0.1);
                 },
                 {"a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
        Scenario{"DestroyDuringUpdateIsGoneAtOnceAndReleasedAtEndOfFrame",
                 [](Engine& e) {
                     GameObject& a = GameObject::Create("A");
                     auto* r = a.AddComponent<Recorder>();
                     r->tag = "a";
                     GameObject& b = GameObject::Create("B");
                     auto* other = b.AddComponent<Recorder>();
                     other->tag = "b";
                     platform::Ref<GameObject> ref = &b;
                     // Runs in both steps. In the first, b is disabled before its turn and so gets
                     // no Update, but the reference still holds. In the second the reference is
                     // already empty, and destroying through it adds nothing to the journal.
                     r->onUpdate = [ref](Recorder&) {
                         platform::Destroy(ref.get());
                         journal().push_back(ref ? "b still there" : "b gone");
                     };
                     e.Step(0.1);
                     // Between the steps the release is done: b.OnDestroy stands in the journal
                     // before this entry.
                     journal().push_back(ref ? "b still there" : "b gone");
                     e.Step(0.1);
                 },
                 {"r.Awake", "r.OnEnable", "r.Awake", "r.OnEnable", "a.Start", "b.Start", "a.Update",
                  "b.OnDisable", "b still there", "b.OnDestroy", "b gone", "a.Update", "b gone"}},
        Scenario{"QuitReachesEveryLiveComponent",
                 [](Engine& e) {
                     GameObject& a = GameObject::Create("A");
                     a.AddComponent<Recorder>()->tag = "a";
                     GameObject& b = GameObject::Create("B");
                     b.AddComponent<Recorder>()->tag = "b";
                     e.Step(0.1);
                     // An inactive object still gets the quit notice. The journal is cleared
                     // afterwards to drop the OnDisable this causes.
                     b.SetActive(false);
                     journal().clear();
                     e.SendApplicationQuit();
                 },
                 {"a.OnApplicationQuit", "b.OnApplicationQuit"}}),
    CaseName{});

TEST(Lifecycle, ComponentAddedDuringUpdateStartsBeforeNextUpdate) {
    // This test has no fixture, so it empties the shared journal itself.
    journal().clear();
    Engine engine;
    GameObject& a = GameObject::Create("A");
    auto* r = a.AddComponent<Recorder>();
    r->tag = "a";
    r->onUpdate = [](Recorder& self) {
        // The counter lets only the first update add a component; without it there would be a new
        // one in each frame. The newcomer wakes at once, still under the tag "r", but gets no
        // Update in this frame. Its Start comes in the next step, ahead of a.Update.
        if (self.count++ == 0) self.gameObject().AddComponent<Recorder>()->tag = "late";
    };
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(journal(), (Journal{"r.Awake", "r.OnEnable", "a.Start", "a.Update", "r.Awake", "r.OnEnable",
                                  "late.Start", "a.Update", "late.Update"}));
}

TEST(Lifecycle, DestroyedObjectReadsAbsentEverywhere) {
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    auto* component = child.AddComponent<Recorder>();
    platform::Ref<GameObject> childRef = &child;
    platform::Ref<Recorder> componentRef = component;
    // Only the parent is named, and the child and its component go with it.
    platform::Destroy(&parent);
    engine.Step(0.1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(engine.Find("Parent/Child"), nullptr);
    EXPECT_TRUE(engine.AllObjects(true).empty());
    // Use through an empty reference throws instead of reaching into released memory.
    EXPECT_THROW(componentRef->Bump(), platform::MissingReference);
}

TEST(Lifecycle, FailingHookIsLoggedAndTheFrameGoesOn) {
    journal().clear();
    platform::Log::quiet(true);
    std::vector<std::string> errors;
    // The listener holds a reference to the local list, so it has to be taken off again before the
    // test returns. Messages below or beside the error level are left out.
    platform::Log::listener([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    Engine engine;
    auto* bad = GameObject::Create("Bad").AddComponent<Recorder>();
    // The exception must stop at this one hook. The good object is made after the bad one, so its
    // update shows that the frame went on.
    bad->onUpdate = [](Recorder&) { throw std::out_of_range("index 3 outside the list"); };
    GameObject::Create("Good").AddComponent<Recorder>()->tag = "good";
    engine.Step(0.1);
    platform::Log::listener({});
    platform::Log::quiet(false);
    ASSERT_EQ(errors.size(), 1u);
    // The text is put together from the hook, the object's name and what() of the exception.
    EXPECT_EQ(errors[0], "update of Bad failed: index 3 outside the list");
    EXPECT_EQ(journal().back(), "good.Update");
}

}  // namespace
}  // namespace coretest
