// Finding an object by its path: asked again after any change that moves the answer, it gives
// the new answer, though the same path was asked for just before.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;

// The members are initialised in the order declared, and each needs the transform of the one above
// it, so they cannot be reordered. The struct holds references only: the objects outlive it.
struct Tree {
    GameObject& root = GameObject::Create("Root");
    GameObject& mid = GameObject::Create("Mid", &root.transform());
    GameObject& leaf = GameObject::Create("Leaf", &mid.transform());
};

struct Change {
    std::string name;
    // Changes the tree; returns what Find("Root/Mid/Leaf") must give after it.
    std::function<GameObject*(Engine&, Tree&)> apply;
    friend void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
};

class FindAfter : public testing::TestWithParam<Change> {};

TEST_P(FindAfter, GivesTheAnswerOfTheTreeAsItIsNow) {
    // Made before the tree, because Create is given no engine and so needs one that already
    // exists.
    Engine engine;
    Tree tree;
    // This first search is part of the test: it gives the engine an answer that the change must
    // then displace.
    ASSERT_EQ(engine.Find("Root/Mid/Leaf"), &tree.leaf);
    GameObject* expected = GetParam().apply(engine, tree);
    EXPECT_EQ(engine.Find("Root/Mid/Leaf"), expected);
    // Asked again after a frame, so that work left for the frame cannot alter the answer.
    engine.Step(0.1);
    EXPECT_EQ(engine.Find("Root/Mid/Leaf"), expected) << "after the frame";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FindAfter,
    testing::Values(
        Change{"Renamed",
               [](Engine&, Tree& t) -> GameObject* {
                   t.leaf.name("Other");
                   return nullptr;
               }},
        Change{"ParentHidden",
               [](Engine&, Tree& t) -> GameObject* {
                   t.mid.SetActive(false);
                   return nullptr;
               }},
        Change{"Destroyed",
               [](Engine&, Tree& t) -> GameObject* {
                   // The destroyed leaf must be gone from searches at once, as the first check
                   // after the change comes before any frame.
                   platform::Destroy(&t.leaf);
                   return nullptr;
               }},
        Change{"MovedAway",
               [](Engine&, Tree& t) -> GameObject* {
                   // The leaf lives on, but its path is now Root/Leaf.
                   t.leaf.transform().SetParent(&t.root.transform(), false);
                   return nullptr;
               }},
        Change{"SameOneStillThere",
               [](Engine&, Tree& t) -> GameObject* {
                   // A change beside the leaf that must leave the answer as it was.
                   GameObject::Create("Sibling", &t.mid.transform());
                   return &t.leaf;
               }},
        // The active scene is searched before the objects kept across loads.
        Change{"ATwinInTheActiveScene",
               [](Engine& e, Tree& t) -> GameObject* {
                   platform::DontDestroyOnLoad(t.root);
                   // Searches once more, so that the answer now comes from the kept objects,
                   // before the twin appears.
                   EXPECT_EQ(e.Find("Root/Mid/Leaf"), &t.leaf);
                   Tree twin;
                   // Still valid after the local struct ends, which only refers to the object.
                   return &twin.leaf;
               }},
        Change{"AnEarlierSiblingRenamedIntoPlace",
               [](Engine& e, Tree& t) -> GameObject* {
                   GameObject& twin = GameObject::Create("Lea", &t.mid.transform());
                   // Placed ahead of the real leaf while its name still differs. Once renamed,
                   // both match the path, and the first sibling wins.
                   twin.transform().SetSiblingIndex(0);
                   EXPECT_EQ(e.Find("Root/Mid/Leaf"), &t.leaf);
                   twin.name("Leaf");
                   return &twin;
               }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST(Find, AnObjectMadeAfterItWasMissedIsFound) {
    Engine engine;
    // A miss must not be remembered either: the same name is found as soon as the object exists.
    EXPECT_EQ(engine.Find("Late"), nullptr);
    GameObject& late = GameObject::Create("Late");
    EXPECT_EQ(engine.Find("Late"), &late);
    // An inactive object counts as absent, and comes back when it is switched on again.
    late.SetActive(false);
    EXPECT_EQ(engine.Find("Late"), nullptr);
    late.SetActive(true);
    EXPECT_EQ(engine.Find("Late"), &late);
}

}  // namespace
}  // namespace coretest
