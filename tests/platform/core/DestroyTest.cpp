// Destroying: gone for the game at the call, released at the end of the frame (or when its
// delay is over), and safe whatever is destroyed twice or in which order.
#include <gtest/gtest.h>

#include <algorithm>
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
using platform::Ref;

// Matches whole entries, so the tag counts: "c.OnDestroy" does not include "p.OnDestroy".
long count(const std::string& entry) {
    return std::count(journal().begin(), journal().end(), entry);
}

// Never ends by itself and keeps a reference to its owner, so the engine has to drop it when the
// owner is destroyed. A resume after that would show as a further Bump entry in the journal.
platform::Routine everyFrame(Recorder& owner) {
    for (;;) {
        co_await platform::NextFrame{};
        owner.Bump();
    }
}

TEST(Destroy, AnObjectIsGoneAtOnceAndReleasedAtTheFrameEnd) {
    RegisterTestTypes();
    // The journal is shared between tests, so entries of an earlier one have to go first.
    journal().clear();
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    auto* recorder = child.AddComponent<Recorder>();
    recorder->tag = "c";
    recorder->StartCoroutine(everyFrame(*recorder));
    recorder->Invoke("Bump", 0.05f);
    engine.Step(0.1);
    // Drops what waking and the first frame wrote, so the comparisons below see only what the
    // destroy causes.
    journal().clear();
    Ref<GameObject> ref = &child;

    platform::Destroy(&child);
    // OnDisable comes inside the call itself, while OnDestroy waits for the end of the frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_TRUE(child.destroying());
    EXPECT_TRUE(recorder->destroying());
    EXPECT_EQ(engine.Find("Parent/Child"), nullptr);
    EXPECT_EQ(engine.FindByPathSuffix("Child"), nullptr);
    EXPECT_EQ(engine.AllObjects(true).size(), 1u);
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_FALSE(recorder->IsInvoking("Bump"));
    EXPECT_TRUE(ref) << "the memory stays until the frame ends";
    // The link to the parent stays until the release, although the searches above already pass the
    // child by. Code that walks transforms can therefore still meet an object that is being
    // destroyed.
    EXPECT_EQ(parent.transform().childCount(), 1);

    engine.Step(0.1);
    // The journal was not cleared in between, so OnDisable is the entry from before and this frame
    // adds OnDestroy alone.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}))
        << "no update, routine step or delayed call after the destroy";
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

// One way to destroy a small tree: the calls to make, and whether the parent should be gone
// afterwards. The child's component goes in all of the cases.
struct Order {
    const char* name;
    std::function<void(GameObject& parent, GameObject& child, Recorder& component)> destroy;
    bool parentGoes;
    friend void PrintTo(const Order& c, std::ostream* os) { *os << c.name; }
};

using DestroyOrders = JournalFixture<::testing::TestWithParam<Order>>;

// Under the address sanitizer these were reads of released memory.
TEST_P(DestroyOrders, AreSafeAndEachComponentIsDestroyedOnce) {
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Recorder>()->tag = "p";
    GameObject& child = GameObject::Create("Child", &parent.transform());
    auto* component = child.AddComponent<Recorder>();
    component->tag = "c";
    engine.Step(0.1);
    // The references can be asked after the release, when the plain pointers and C++ references
    // above must no longer be used.
    Ref<GameObject> parentRef = &parent;
    Ref<Recorder> componentRef = component;

    GetParam().destroy(parent, child, *component);
    // Twenty frames of 0.1 s make 2 s, more than the longest delay of 1 s in the table, so late
    // destroys have run out before the checks.
    for (int frame = 0; frame < 20; ++frame) engine.Step(0.1);

    EXPECT_FALSE(componentRef);
    // Exactly one, not at least one: a second destroy of the same thing must add no hook call.
    EXPECT_EQ(count("c.OnDisable"), 1);
    EXPECT_EQ(count("c.OnDestroy"), 1);
    EXPECT_EQ(static_cast<bool>(parentRef), !GetParam().parentGoes);
    EXPECT_EQ(count("p.OnDestroy"), GetParam().parentGoes ? 1 : 0);
}

using platform::Destroy;

// The comma runs the calls from left to right with no frame between them, so the later calls still
// get valid memory. In ChildLaterThanItsParent the parent goes after 0.3 s and takes the child
// along; the child's own delay of 1 s then runs out with nothing left to destroy, and OnDestroy
// still counts 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyOrders,
    ::testing::Values(
        Order{"ComponentTwiceInAFrame", [](GameObject&, GameObject&, Recorder& c) { Destroy(&c), Destroy(&c); },
              false},
        Order{"ObjectTwiceInAFrame", [](GameObject&, GameObject& o, Recorder&) { Destroy(&o), Destroy(&o); },
              false},
        Order{"ObjectNowAndLater", [](GameObject&, GameObject& o, Recorder&) { Destroy(&o), Destroy(&o, 1.0f); },
              false},
        Order{"ChildLaterThenParent",
              [](GameObject& p, GameObject& o, Recorder&) { Destroy(&o, 1.0f), Destroy(&p); }, true},
        Order{"ParentThenChildLater",
              [](GameObject& p, GameObject& o, Recorder&) { Destroy(&p), Destroy(&o, 1.0f); }, true},
        Order{"ChildThenParent", [](GameObject& p, GameObject& o, Recorder&) { Destroy(&o), Destroy(&p); },
              true},
        Order{"ParentThenChild", [](GameObject& p, GameObject& o, Recorder&) { Destroy(&p), Destroy(&o); },
              true},
        Order{"ParentLaterThenChild",
              [](GameObject& p, GameObject& o, Recorder&) { Destroy(&p, 0.5f), Destroy(&o); }, true},
        Order{"ChildLaterThanItsParent",
              [](GameObject& p, GameObject& o, Recorder&) { Destroy(&o, 1.0f), Destroy(&p, 0.3f); }, true},
        Order{"ComponentThenItsObject",
              [](GameObject&, GameObject& o, Recorder& c) { Destroy(&c), Destroy(&o); }, false},
        Order{"ObjectThenItsComponent",
              [](GameObject&, GameObject& o, Recorder& c) { Destroy(&o), Destroy(&c); }, false},
        Order{"ComponentThenTheParent",
              [](GameObject& p, GameObject&, Recorder& c) { Destroy(&c), Destroy(&p), Destroy(&c); }, true}),
    CaseName{});

}  // namespace
}  // namespace coretest
