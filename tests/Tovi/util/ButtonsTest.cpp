/*
 * Drives the two button components through a small live engine, with pointer events sent directly
 * or through a simulated click. The hold button's listeners write their names into one list, so a
 * single comparison checks which events came, how often and in what order. The close button test
 * records what its sound callback sees, which proves that the panel is hidden before the sound
 * plays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Tovi/util/CloseButton.h"
#include "Tovi/util/PressButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Pointer.h"

namespace {

using platform::GameObject;

class PressButtonTest : public ::testing::Test {
protected:
    PressButtonTest() {
        button->onPointerDown.AddListener([this] { events.push_back("down"); });
        button->onPointerHover.AddListener([this] { events.push_back("hover"); });
        button->onPointerUp.AddListener([this] { events.push_back("up"); });
        // The entry's text depends on isClicked at the moment the listener runs, so the order of
        // flag and event shows up in the list.
        button->onClick().AddListener(
            [this] { events.push_back(button->isClicked ? "click after isClicked" : "click"); });
        engine.Step(0.1);
    }
    // Declared before the button so that the engine exists when the button's initializer creates a
    // game object, and is destroyed after the other members.
    platform::Engine engine;
    Tovi::UI::Button* button = GameObject::Create("Hold").AddComponent<Tovi::UI::Button>();
    std::vector<std::string> events;
    platform::PointerEvent pointer{};
};

// Down and up are sent straight to the component without a click. The three steps while held give
// three hovers, and the step after release adds nothing, not even "up".
TEST_F(PressButtonTest, HoldingRaisesHoverEveryFrameAndNothingOnRelease) {
    button->OnPointerDown(pointer);
    for (int i = 0; i < 3; ++i) engine.Step(0.1);
    button->OnPointerUp(pointer);
    engine.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "hover", "hover", "hover"}));
    EXPECT_FALSE(button->isPointerDown);
}

TEST_F(PressButtonTest, ClickFiresAfterIsClickedAndUpOncePerRelease) {
    platform::Pointer::Click(button->gameObject());
    engine.Step(0.1);
    // A second step without a new click must not raise "up" again; the expected list holds just
    // one before the next "down".
    engine.Step(0.1);
    platform::Pointer::Click(button->gameObject());
    engine.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click after isClicked", "up", "down",
                                                "click after isClicked", "up"}));
}

TEST(CloseButtonTest, HidesItsPanelThenPlaysItsSound) {
    platform::Engine engine;
    std::vector<bool> panelActiveAtSound;
    GameObject& panel = GameObject::Create("Panel");
    // The sound is a static member and this callback refers to locals of the test, so it has to be
    // cleared before they go out of scope.
    CloseButton::sound = [&] { panelActiveAtSound.push_back(panel.activeSelf()); };
    // The panel is the close button's parent in the hierarchy, and that link is how the component
    // finds what to hide.
    GameObject& close = GameObject::Create("Close", &panel.transform());
    close.AddComponent<platform::Button>();
    close.AddComponent<CloseButton>();
    engine.Step(0.1);
    platform::Pointer::Click(close);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panelActiveAtSound, std::vector<bool>{false});
    // Without a parent the handler throws before it reaches the sound, so the count stays at 1.
    EXPECT_THROW(GameObject::Create("Orphan").AddComponent<CloseButton>()->OnClickCloseButton(),
                 platform::MissingReference);
    EXPECT_EQ(panelActiveAtSound.size(), 1u) << "no sound without a panel closed";
    CloseButton::sound = {};
    // The first click left the panel hidden, so it must be shown again for the second click to
    // prove anything.
    panel.SetActive(true);
    platform::Pointer::Click(close);
    EXPECT_FALSE(panel.activeSelf()) << "a close without a sound is silent, not broken";
}

}  // namespace
