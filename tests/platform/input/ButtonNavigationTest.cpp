// Moving between buttons with the keyboard: Left and Right from the fixture, a hidden and a
// switched-off button between them, and the focus marker.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "InputTestSupport.h"
#include "platform/input/ButtonNavigation.h"
#include "platform/input/KeyBindings.h"

namespace inputtest {
namespace {

// Hidden and Off stand between left and right in the navigation's list, so each move from one end
// to the other has to pass over one inactive button and one that is active but not interactable.
class Navigation : public InputFixture {
protected:
    // The list and the marker are assigned before the step, because the navigation takes its first
    // focus while the engine runs and the tests expect Left focused without a press. The marker is
    // no raycast target, otherwise it could catch hits meant for a button near it.
    Navigation() {
        hidden = ButtonBox("Hidden", {300, 100, 100, 100});
        hidden->gameObject().SetActive(false);
        off = ButtonBox("Off", {400, 100, 100, 100});
        off->interactable(false);
        marker = &Box("Focus", {0, 0, 10, 10});
        marker->AddComponent<Image>()->raycastTarget(false);
        navigation = GameObject::Create("Menu").AddComponent<ButtonNavigation>();
        navigation->buttons = {left, hidden, off, right};
        navigation->marker = marker->GetComponent<RectTransform>();
        engine.Step(0.1);
    }
    // Sends the key down and up without stepping the engine. The focus has moved by the time it
    // returns, but a test that looks at the marker's place steps once more first. Shift is set on
    // the down event alone.
    void Press(SDL_Scancode scancode, bool shift = false) {
        SDL_Event down = Key(SDL_KEYDOWN, scancode);
        if (shift) down.key.keysym.mod = KMOD_LSHIFT;
        Send(down);
        Send(Key(SDL_KEYUP, scancode));
    }
    // The null check matters: once no button can hold the focus, focused() is null and there is no
    // object to ask for a name.
    std::string focused() const { return navigation->focused() ? navigation->focused()->gameObject().name() : ""; }

    RecordingButton* hidden = nullptr;
    RecordingButton* off = nullptr;
    GameObject* marker = nullptr;
    ButtonNavigation* navigation = nullptr;
};

TEST_F(Navigation, KeysMoveTheFocusRoundTheButtonsThatCanTakeItAndPressTheFocusedOne) {
    EXPECT_EQ(focused(), "Left") << "the first button takes the focus when the navigation comes alive";
    const struct {
        SDL_Scancode key;
        bool shift;
        // The focus expected after the key, each row starting where the row above ended. Down from
        // Left passes Hidden and Off to reach Right, and Down again wraps round to Left.
        const char* focus;
    } steps[] = {
        {SDL_SCANCODE_DOWN, false, "Right"},  {SDL_SCANCODE_DOWN, false, "Left"}, {SDL_SCANCODE_UP, false, "Right"},
        {SDL_SCANCODE_LEFT, false, "Left"},   {SDL_SCANCODE_RIGHT, false, "Right"},
        {SDL_SCANCODE_TAB, false, "Left"},    {SDL_SCANCODE_TAB, true, "Right"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(SDL_GetScancodeName(step.key));
        Press(step.key, step.shift);
        EXPECT_EQ(focused(), step.focus);
    }
    EXPECT_EQ(clicks, Names{}) << "moving presses nothing";
    Press(SDL_SCANCODE_RETURN);
    Press(SDL_SCANCODE_SPACE);
    Press(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(clicks, (Names{"Right", "Right", "Right"}));
    std::vector<std::string> moves;
    for (const auto& line : Traced("focus")) moves.push_back(line["path"]);
    // One move for the first focus plus one for each of the seven steps makes eight; the three
    // confirming presses add none.
    EXPECT_EQ(moves.size(), 8u);
    EXPECT_EQ(moves.back(), "Canvas/Right");
}

TEST_F(Navigation, ACoveredButtonNeitherTakesTheFocusNorIsPressed) {
    Press(SDL_SCANCODE_DOWN);
    ASSERT_EQ(focused(), "Right");
    // The popup spans x 500 to 900 and so covers Right, which spans 600 to 800. Return then clicks
    // nothing, Up goes to Left, and Down finds no other button to take the focus, so it stays on
    // Left.
    ImageBox("Popup", {500, 0, 400, 400});  // over Right, drawn after it
    Press(SDL_SCANCODE_RETURN);
    Press(SDL_SCANCODE_UP);
    Press(SDL_SCANCODE_DOWN);
    EXPECT_EQ(focused(), "Left");
    EXPECT_EQ(clicks, Names{});
}

TEST_F(Navigation, AFocusedButtonThatGoesAwayHandsTheFocusBack) {
    Press(SDL_SCANCODE_DOWN);
    right->gameObject().SetActive(false);
    // The navigation notices a deactivated button while the engine steps, so the focus is read
    // after the step.
    engine.Step(0.1);
    EXPECT_EQ(focused(), "Left");
    left->gameObject().SetActive(false);
    engine.Step(0.1);
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(marker->activeSelf()) << "no marker without a focus";
}

TEST_F(Navigation, TheMarkerLiesJustBehindTheFocusedButtonAndALittleLarger) {
    Press(SDL_SCANCODE_DOWN);
    engine.Step(0.1);
    const Transform& canvasTransform = canvas->transform();
    // Siblings are drawn in order, so an index one lower puts the marker directly behind the
    // button.
    EXPECT_EQ(marker->transform().GetSiblingIndex() + 1, right->transform().GetSiblingIndex());
    EXPECT_EQ(marker->transform().parent(), &canvasTransform);
    const Rect around = marker->GetComponent<RectTransform>()->screenRect();
    const Rect button = right->GetComponent<RectTransform>()->screenRect();
    // Right is 200 wide, so the marker is 220, and with equal centres it shows 10 on either side.
    EXPECT_FLOAT_EQ(around.width, button.width + 20);
    EXPECT_FLOAT_EQ(around.centre().x, button.centre().x);
    EXPECT_FLOAT_EQ(around.centre().y, button.centre().y);
    EXPECT_EQ(Hits(button.centre()), Names{"Right"}) << "the marker catches no presses";
}

TEST_F(Navigation, ItsKeysComeBeforeTheBindingsAndTheOthersGoToThem) {
    // Return is bound to Left, yet the first Return clicks the focused Right, because the
    // navigation takes it. Escape is not one of its keys and reaches the binding. With the
    // navigation inactive, Return falls through to Left as well.
    auto* bindings = GameObject::Create("Keys").AddComponent<KeyBindings>();
    bindings->bindings({{*KeyCode::Named("Return"), &left->gameObject()},
                        {*KeyCode::Named("Escape"), &left->gameObject()}});
    Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_RETURN);
    Press(SDL_SCANCODE_ESCAPE);
    navigation->gameObject().SetActive(false);
    Press(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks, (Names{"Right", "Left", "Left"}));
}

}  // namespace
}  // namespace inputtest
