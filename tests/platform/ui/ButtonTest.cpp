/*
 * Drives buttons with presses and releases of numbered pointers and checks the pressed state, the
 * tint, the clicks and the trace. A press goes to the button under the point, or to one named
 * directly, which then holds the pointer until a release, a new press of the same pointer or its
 * own hiding. Three records are compared: clicks, filled by listeners in the order they run; seen,
 * the events one button received with the pointer's number; and Traced, the trace lines of one
 * kind. Points count y from the bottom, the trace from the top.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "CaseName.h"
#include "UiTestSupport.h"
#include "platform/core/Log.h"

namespace uitest {
namespace {

using Names = std::vector<std::string>;

constexpr Vec2 onLeft{150, 150}, onRight{650, 150}, onNothing{1000, 600};

// Boxes are x, y, width and height: Left covers (100, 100)-(300, 300) and Right (600, 100)-(800,
// 300), so no point lies on both.
class Buttons : public UiFixture {
protected:
    Buttons() {
        left = ButtonBox("Left", {100, 100, 200, 200});
        right = ButtonBox("Right", {600, 100, 200, 200});
    }
    RecordingButton* left;
    RecordingButton* right;
};

TEST_F(Buttons, ReleaseOverThePressedButtonClicksIt) {
    EXPECT_EQ(events().Press(0, onLeft), &left->gameObject());
    EXPECT_TRUE(left->pressed());
    // Another point of the same button: a click needs the same button at press and release, not
    // the same place.
    events().Release(0, {250, 250});
    EXPECT_FALSE(left->pressed());
    EXPECT_EQ(clicks, Names{"Left"});
    EXPECT_EQ(left->seen, (Names{"down 0", "up 0", "click 0"}));
    ASSERT_EQ(Traced("click").size(), 1u);
    EXPECT_EQ(Traced("click")[0]["path"], "Canvas/Left");
}

// A click listener that throws is logged as the engine's other callbacks are, and the listeners
// after it and the next clicks still run, rather than the exception leaving the frame.
TEST_F(Buttons, AListenerThatThrowsIsLoggedAndTheOthersRun) {
    std::vector<std::string> errors;
    platform::Log::listener([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    // The throwing listener sits between the one that records "Left" and the one that records
    // "after", so the order of clicks shows that both neighbours ran.
    left->onClick().AddListener([] { throw std::runtime_error("no data directory"); });
    left->onClick().AddListener([this] { clicks.push_back("after"); });
    for (int i = 0; i < 2; ++i) {
        EXPECT_NO_THROW(events().Press(0, onLeft));
        EXPECT_NO_THROW(events().Release(0, onLeft));
    }
    // The listener refers to the local errors, so it has to be removed before the test returns.
    platform::Log::listener({});
    EXPECT_EQ(clicks, (Names{"Left", "after", "Left", "after"}));
    EXPECT_EQ(errors, (Names{"an event listener failed: no data directory", "an event listener failed: no data directory"}));
}

// One press and release by the same pointer, with the events the two buttons should see. PrintTo
// makes a failure show the case's name instead of raw bytes.
struct Release {
    const char* name;
    Vec2 pressAt, releaseAt;
    Names leftSees, rightSees;
    friend void PrintTo(const Release& c, std::ostream* os) { *os << c.name; }
};

class Releases : public Buttons, public ::testing::WithParamInterface<Release> {};

// Only the pressed button hears the release, and only a release over it clicks.
TEST_P(Releases, ReachThePressedButtonAndClickOnlyOverIt) {
    events().Press(3, GetParam().pressAt);
    events().Release(3, GetParam().releaseAt);
    EXPECT_EQ(left->seen, GetParam().leftSees);
    EXPECT_EQ(right->seen, GetParam().rightSees);
    EXPECT_FALSE(left->pressed());
}

// Right sees nothing even when the pointer is let go over it, and a press on nothing gives Left no
// event when the release lands there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Releases,
    ::testing::Values(Release{"OverIt", onLeft, onLeft, {"down 3", "up 3", "click 3"}, {}},
                      Release{"OverAnother", onLeft, onRight, {"down 3", "up 3"}, {}},
                      Release{"OverNothing", onLeft, onNothing, {"down 3", "up 3"}, {}},
                      Release{"PressedOnNothing", onNothing, onLeft, {}, {}}),
    CaseName{});

TEST_F(Buttons, TwoPointersHoldTwoButtonsAndLetGoInTheOtherOrder) {
    events().Press(0, onLeft);
    events().Press(1, onRight);
    EXPECT_TRUE(left->pressed());
    EXPECT_TRUE(right->pressed());

    events().Release(1, onRight);
    EXPECT_TRUE(left->pressed());
    EXPECT_FALSE(right->pressed());
    events().Release(0, onLeft);

    // Clicks come in the order of the releases, not of the presses.
    EXPECT_EQ(clicks, (Names{"Right", "Left"}));
    EXPECT_EQ(left->seen, (Names{"down 0", "up 0", "click 0"}));
    EXPECT_EQ(right->seen, (Names{"down 1", "up 1", "click 1"}));
}

TEST_F(Buttons, ButtonStaysPressedUntilItsLastPointerLetsGo) {
    events().Press(0, onLeft);
    events().Press(1, onLeft);
    events().Release(0, onLeft);
    EXPECT_TRUE(left->pressed());
    events().Release(1, onLeft);
    EXPECT_FALSE(left->pressed());
    // Both releases click, though the button was still held by pointer 1 at the first.
    EXPECT_EQ(clicks, (Names{"Left", "Left"}));
}

TEST_F(Buttons, PressOnAChildReachesTheButtonAbove) {
    // A child's box counts from its parent's corner: Icon covers (120, 120)-(170, 170), so the
    // press at (130, 130) lands on it. Icon is no button, and the press goes up to Left.
    ImageBox("Icon", {20, 20, 50, 50}, &left->transform());
    EXPECT_EQ(events().Press(0, {130, 130}), &left->gameObject());
    events().Release(0, {130, 130});
    EXPECT_EQ(clicks, Names{"Left"});
    EXPECT_EQ(Traced("press")[0]["path"], "Canvas/Left");
}

// Cover lies at (700, 200)-(750, 250) on top of Right, and the press at (720, 220) hits it. Its
// disabled button swallows the press, so Right must not see even a "down".
TEST_F(Buttons, NotInteractableIgnoresPressesAndStillCoversWhatIsBelow) {
    GameObject& cover = Box("Cover", {100, 100, 50, 50}, &right->transform());
    auto* blocked = cover.AddComponent<Image>();
    auto* lid = cover.AddComponent<Button>();
    lid->onClick().AddListener([this] { clicks.push_back("Lid"); });
    lid->interactable(false);
    left->interactable(false);

    events().Press(0, onLeft);
    EXPECT_FALSE(left->pressed());
    events().Release(0, onLeft);
    events().Press(1, {720, 220});
    events().Release(1, {720, 220});

    EXPECT_EQ(clicks, Names{});
    EXPECT_EQ(right->seen, Names{});
    EXPECT_EQ(blocked->tint(), lid->colors().disabledColor);
}

TEST_F(Buttons, TargetGraphicShowsTheState) {
    Graphic* graphic = left->targetGraphic().get();
    ASSERT_EQ(graphic, left->GetComponent<Image>());
    const ColorBlock& colors = left->colors();
    EXPECT_EQ(graphic->tint(), colors.normalColor);
    events().Press(0, onLeft);
    EXPECT_EQ(graphic->tint(), colors.pressedColor);
    left->interactable(false);
    // The disabled colour takes precedence while pointer 0 still holds the button.
    EXPECT_EQ(graphic->tint(), colors.disabledColor);
    left->interactable(true);
    // Let go away from the button, so the tint returns to normal without a click.
    events().Release(0, onNothing);
    EXPECT_EQ(graphic->tint(), colors.normalColor);
}

TEST_F(Buttons, HiddenWhileHeldItLetsGoAndIsNotClicked) {
    events().Press(0, onLeft);
    left->gameObject().SetActive(false);
    EXPECT_FALSE(left->pressed());
    events().Release(0, onLeft);
    left->gameObject().SetActive(true);
    EXPECT_EQ(clicks, Names{});
    // No "up 0" arrives, neither on hiding nor from the later release; the next press then works
    // as usual.
    EXPECT_EQ(left->seen, Names{"down 0"});

    events().Press(0, onLeft);
    events().Release(0, onLeft);
    EXPECT_EQ(clicks, Names{"Left"});
}

// Pointer 0 is pressed twice with no release between. Left gets its "up 0" from the second press,
// and the one release belongs to Right alone.
TEST_F(Buttons, PressingAgainLetsGoOfTheFirstWithoutAClick) {
    events().Press(0, onLeft);
    events().Press(0, onRight);
    EXPECT_FALSE(left->pressed());
    events().Release(0, onRight);
    EXPECT_EQ(left->seen, (Names{"down 0", "up 0"}));
    EXPECT_EQ(clicks, Names{"Right"});
}

// This press names the object instead of a point, and its release needs no point to count as a
// click.
TEST_F(Buttons, DirectPressClicksOnRelease) {
    EXPECT_EQ(events().Press(-2, right->gameObject()), &right->gameObject());
    EXPECT_TRUE(right->pressed());
    EXPECT_EQ(events().pressed(-2), &right->gameObject());
    events().Release(-2);
    EXPECT_EQ(events().pressed(-2), nullptr);
    EXPECT_EQ(clicks, Names{"Right"});
    // Pressed at the centre of its rectangle, traced from the top left.
    EXPECT_EQ(Traced("press")[0]["x"], 700);
    // The centre of Right is (700, 200), and 720 - 200 = 520 from the top of the 720 high screen.
    EXPECT_EQ(Traced("press")[0]["y"], 520);
}

TEST_F(Buttons, ClickCallsAuthoredCallsAndRunTimeListeners) {
    GameObject& panel = GameObject::Create("Panel");
    // An authored call holds its target, a method name and the argument. It runs on the same click
    // as the listener that records "Left".
    left->onClick().persistentCalls().push_back({&panel, "SetActive", false});
    events().Press(0, onLeft);
    events().Release(0, onLeft);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(clicks, Names{"Left"});
}

TEST_F(Buttons, PressAndReleaseAreTracedFromTheTopLeft) {
    events().Press(4, onLeft);
    events().Release(4, onNothing);
    const auto press = Traced("press"), release = Traced("release");
    ASSERT_EQ(press.size(), 1u);
    ASSERT_EQ(release.size(), 1u);
    EXPECT_EQ(press[0]["pointer"], 4);
    EXPECT_EQ(press[0]["x"], 150);
    EXPECT_EQ(press[0]["y"], 570);
    EXPECT_EQ(press[0]["path"], "Canvas/Left");
    // From the top, the press at y 150 is 720 - 150 = 570 and the release at y 600 is 720 - 600 =
    // 120. The release names the button that was pressed, although the pointer was over nothing by
    // then.
    EXPECT_EQ(release[0]["y"], 120);
    EXPECT_EQ(release[0]["path"], "Canvas/Left");
}

}  // namespace
}  // namespace uitest
