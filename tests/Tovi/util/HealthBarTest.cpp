/*
 * Checks the health bars a manager copies from a template: fill, visibility, size, rotation and
 * removal from its list. The fixture gives the manager its Source and position, and CreateHealth
 * then places new bars under an owner. Setting a bar's health writes health divided by startHealth
 * into its material and shows the bar only while the value lies strictly between 0 and
 * startHealth. Locked rotation is applied to the listed bars as the engine steps, and a bar leaves
 * the list when it is disabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "CaseName.h"
#include "Tovi/util/HealthManager.h"
#include "Tovi/util/UtilTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/src/Components.h"

namespace {

using platform::GameObject;
using platform::Vec3;

class HealthBars : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists here. It must also
    // stay declared ahead of owner, whose object is created in its initializer.
    HealthBars() {
        platform::RegisterComponents();
        Tovi::RegisterUtilTypes();
        GameObject& bar = GameObject::Create("Bar");
        bar.transform().localScale({0.5f, 0.25f, 1});
        auto* renderer = bar.AddComponent<platform::SpriteRenderer>();
        // The fixture keeps hold of this material so that tests can prove the bars do not write
        // into it.
        renderer->sharedMaterial(template_);
        GameObject& managerObject = GameObject::Create("HealthManager");
        manager = managerObject.AddComponent<Tovi::HealthManager>();
        manager->Source = bar.AddComponent<Tovi::Health>();
        manager->position = {0, 1, 0};
    }
    platform::SpriteRenderer& rendererOf(Tovi::Health& bar) { return bar.spriteRenderer(); }
    // Reads the fill back from the material property the bar writes, so the tests check what is
    // drawn and not just the stored number.
    float fill(Tovi::Health& bar) { return bar.spriteRenderer().material().GetFloat("_Horizontal"); }

    tovitest::LogCapture log;
    platform::Engine engine;
    std::shared_ptr<platform::Material> template_ = std::make_shared<platform::Material>();
    Tovi::HealthManager* manager = nullptr;
    GameObject& owner = GameObject::Create("Owner");
};

TEST_F(HealthBars, ANewBarIsFullAndHidden) {
    Tovi::Health& bar = manager->CreateHealth(100, {0.5f, 0, 0}, owner.transform());
    EXPECT_EQ(bar.transform().parent(), &owner.transform());
    EXPECT_EQ(bar.startHealth, 100);
    EXPECT_EQ(bar.health(), 100);
    EXPECT_FLOAT_EQ(fill(bar), 1);
    EXPECT_FALSE(rendererOf(bar).enabled());
    // The offset given here is added to the manager's position: (0.5, 0, 0) + (0, 1, 0).
    EXPECT_EQ(bar.transform().localPosition(), (Vec3{0.5f, 1, 0}));
    EXPECT_NE(rendererOf(bar).sharedMaterial(), template_) << "each bar fills its own material";
    EXPECT_FALSE(template_->HasProperty("_Horizontal"));
    ASSERT_EQ(manager->Healths.size(), 1u);
    EXPECT_EQ(manager->Healths[0], &bar);
}

struct ValueCase {
    const char* name;
    int start;
    int health;
    bool shown;
    float fill;
    friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class Values : public HealthBars, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Values, ShowOnlyWhileHurtButAlive) {
    const ValueCase& c = GetParam();
    Tovi::Health& bar = manager->CreateHealth(c.start, {}, owner.transform());
    std::vector<int> told;
    // Set after creation, so the initial fill is not recorded and exactly one call is expected. It
    // passes the raw value, -20 or 120 included.
    bar.onValueChanged = [&](int value) { told.push_back(value); };
    bar.health(c.health);
    EXPECT_EQ(rendererOf(bar).enabled(), c.shown);
    // With a full health of 0 the fill is 5 / 0, so this branch asks only that the result is not
    // finite.
    if (std::isfinite(c.fill))
        EXPECT_FLOAT_EQ(fill(bar), c.fill);
    else
        EXPECT_FALSE(std::isfinite(fill(bar)));
    EXPECT_EQ(told, std::vector<int>{c.health});
}

// The fill is not limited to 0..1: -20 of 100 gives -0.2 and 120 of 100 gives 1.2, and the bar is
// hidden in both cases. The rows at 1 and 99 mark the narrow ends of the visible range.
INSTANTIATE_TEST_SUITE_P(Table, Values,
                         ::testing::Values(ValueCase{"Hurt", 100, 40, true, 0.4f},
                                           ValueCase{"Dead", 100, 0, false, 0},
                                           ValueCase{"BelowZero", 100, -20, false, -0.2f},
                                           ValueCase{"LastPoint", 100, 1, true, 0.01f},
                                           ValueCase{"OneShortOfFull", 100, 99, true, 0.99f},
                                           ValueCase{"Full", 100, 100, false, 1},
                                           ValueCase{"AboveFull", 100, 120, false, 1.2f},
                                           ValueCase{"NoFullHealthNeverShows", 0, 5, false, INFINITY}),
                         CaseName{});

TEST_F(HealthBars, LoadHealthFillsAnExistingBar) {
    Tovi::Health& bar = manager->CreateHealth(100, {}, owner.transform());
    bar.health(30);
    // Replaces both the full and the current value, so a bar at 30 of 100 becomes 50 of 50, which
    // is full and therefore hidden again.
    bar.LoadHealth(50);
    EXPECT_EQ(bar.startHealth, 50);
    EXPECT_EQ(bar.health(), 50);
    EXPECT_FALSE(rendererOf(bar).enabled());
}

TEST_F(HealthBars, KeepTheTemplateSizeWhateverTheOwnerScale) {
    owner.transform().localScale({2, 2, 2});
    Tovi::Health& bar = manager->CreateHealth(10, {}, owner.transform());
    // The template's scale is divided by the owner's, 0.5 / 2 = 0.25 across, so the product of the
    // two is the template's size again.
    EXPECT_EQ(bar.transform().localScale(), (Vec3{0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(bar.transform().lossyScale(), (Vec3{0.5f, 0.25f, 1}));
}

TEST_F(HealthBars, LockedRotationHoldsBarsUntilTheyAreDisabled) {
    manager->lockRotation = true;
    engine.Step(0.1);
    Tovi::Health& held = manager->CreateHealth(10, {}, owner.transform());
    GameObject& other = GameObject::Create("Other");
    Tovi::Health& released = manager->CreateHealth(10, {}, other.transform());
    // Disabling takes the bar off the manager's list for good. From then on it simply turns with
    // its parent, which is why it ends at 30 while the held bar returns to 0.
    released.gameObject().SetActive(false);
    released.gameObject().SetActive(true);
    EXPECT_EQ(manager->Healths.size(), 1u) << "a bar enabled again is not added back";
    owner.transform().rotation(45);
    other.transform().rotation(30);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(held.transform().rotation(), 0);
    EXPECT_FLOAT_EQ(released.transform().rotation(), 30);
}

TEST_F(HealthBars, AConstraintAndARotatedBar) {
    manager->lockRotation = true;
    manager->rotationConstraint = {0, 0, 90};
    // The extra argument turns the bar to 15 at creation, but that lasts only until the locked
    // manager's next step sets the constraint's z angle of 90.
    Tovi::Health& bar = manager->CreateHealth(10, {}, 15, owner.transform());
    EXPECT_FLOAT_EQ(bar.transform().rotation(), 15);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(manager->euler, 90);
    EXPECT_FLOAT_EQ(bar.transform().rotation(), 90);
    platform::Destroy(&bar.gameObject());
    // Destruction takes effect during the step and disables the bar on the way, so the list is
    // left without an entry for a destroyed bar.
    engine.Step(0.1);
    EXPECT_EQ(manager->Healths.size(), 0u) << "a destroyed bar was disabled first";
}

TEST_F(HealthBars, WithoutASpriteOrAManagerABarFails) {
    GameObject& plain = GameObject::Create("Plain");
    auto* bare = plain.AddComponent<Tovi::Health>();
    // A direct call throws to its caller, whereas the failure while disabling below is only
    // logged.
    EXPECT_THROW(bare->LoadHealth(10), platform::MissingReference);
    platform::Destroy(&manager->gameObject());
    // The manager must be gone before the bar is disabled, since it is the disabling that looks
    // for it.
    engine.Step(0.1);
    plain.SetActive(false);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("no health manager"), std::string::npos) << log.errors()[0];
}

}  // namespace
