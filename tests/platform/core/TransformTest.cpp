/*
 * Checks how local and world placement are converted into each other and how siblings, paths and
 * parents behave. The fixture gives the parent an offset, a quarter turn and a scale of 2, so an
 * error in any of the three, or in their order, changes the expected numbers. World position is
 * the local one scaled, then turned, then moved.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vec3;

// The turn brings rounding error, so positions and scales are compared with a small tolerance on
// each axis.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformFixture : public ::testing::Test {
protected:
    TransformFixture() {
        parent.transform().localPosition({10, 0, 0});
        parent.transform().localRotation(90);
        parent.transform().localScale({2, 2, 1});
    }
    // Members are initialised in the order of their declaration, so the engine has to stand before
    // the two objects that are created in it.
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child");
};

TEST_F(TransformFixture, WorldComposesParentPlacement) {
    child.transform().SetParent(&parent.transform(), false);
    child.transform().localPosition({1, 0, 0});
    // Scaling (1, 0) gives (2, 0), the quarter turn makes it (0, 2), and the offset makes it (10,
    // 2).
    expectNear(child.transform().position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    expectNear(child.transform().lossyScale(), {2, 2, 1});
    // Setting the world position runs the steps backwards: (10, 4) less the offset is (0, 4),
    // turned back it is (4, 0), and halved it is (2, 0).
    child.transform().position({10, 4, 0});
    expectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformFixture, SetParentKeepsWorldPlacementOrLocalValues) {
    child.transform().localPosition({4, 6, 0});
    child.transform().SetParent(&parent.transform(), true);
    // The object stays where it was, so its local values have to change: here to (3, 3), turned by
    // -90 and scaled by one half.
    expectNear(child.transform().position(), {4, 6, 0});
    EXPECT_NEAR(child.transform().rotation(), 0, 1e-4f);
    expectNear(child.transform().lossyScale(), {1, 1, 1});

    child.transform().SetParent(nullptr, false);
    GameObject& other = GameObject::Create("Other");
    other.transform().localPosition({4, 6, 0});
    other.transform().SetParent(&parent.transform(), false);
    expectNear(other.transform().localPosition(), {4, 6, 0});
    // With false the local values stay and the object moves: (4, 6) doubles to (8, 12), turns to
    // (-12, 8) and lands at (-2, 8).
    expectNear(other.transform().position(), {-2, 8, 0});
}

TEST_F(TransformFixture, ChildrenKeepTheirOrderAndPaths) {
    GameObject& a = GameObject::Create("A", &parent.transform());
    GameObject& b = GameObject::Create("B", &parent.transform());
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    b.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(1), &b.transform());
    GameObject& lastRoot = GameObject::Create("LastRoot");
    parent.transform().SetAsLastSibling();
    EXPECT_GT(parent.transform().GetSiblingIndex(), lastRoot.transform().GetSiblingIndex())
        << "a root goes last among its scene's roots";
    EXPECT_EQ(parent.transform().Find("A"), &a.transform());
    EXPECT_EQ(a.path(), "Parent/A");
    EXPECT_EQ(engine.FindByPathSuffix("A"), &a);
    EXPECT_EQ(engine.FindByPathSuffix("rent/A"), nullptr) << "a suffix matches whole names only";
    // A is a child of parent, so this would close a loop. The call is ignored and parent stays a
    // root.
    parent.transform().SetParent(&a.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr) << "an object cannot become its own descendant";
}

}  // namespace
}  // namespace coretest
