// Touch first: what a touch and a key press do to the input mode, the focus marker and the
// labels that speak of the player's input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "InputTestSupport.h"
#include "platform/input/ButtonNavigation.h"
#include "platform/input/InputMode.h"
#include "platform/input/InputModeText.h"
#include "platform/ui/Text.h"

namespace inputtest {
namespace {

// Starts in touch mode with a marker and two labels, so the tests can watch what a key or a touch
// changes.
class TouchFirst : public InputFixture {
protected:
    // The mode is static and is shared with other tests. It is set before the objects are made and
    // stepped, so that their first frame already runs in touch mode, and the destructor sets it
    // back.
    TouchFirst() {
        InputMode::Reset(true);
        marker = &Box("Focus", {0, 0, 10, 10});
        marker->AddComponent<Image>()->raycastTarget(false);
        auto* navigation = GameObject::Create("Menu").AddComponent<ButtonNavigation>();
        navigation->buttons = {left, right};
        navigation->marker = marker->GetComponent<RectTransform>();
        hint = label("Keys", "Arrows to choose", "");
        subtitle = label("Subtitle", "Pick a mode", "Tap a mode");
        engine.Step(0.1);
    }
    ~TouchFirst() override { InputMode::Reset(false); }

    // InputModeText and Text sit on the same object, and the first writes the second's text as the
    // engine steps. The returned Text therefore shows the right words only after a step.
    Text* label(const char* name, const char* keys, const char* touch) {
        GameObject& object = Box(name, {0, 0, 400, 40});
        auto* text = object.AddComponent<Text>();
        auto* says = object.AddComponent<InputModeText>();
        says->keys = keys;
        says->touch = touch;
        return text;
    }
    // The step after the finger events lets the marker and the labels catch up with the mode
    // before a test reads them.
    void Tap(Vec2 at) {
        Send(Finger(SDL_FINGERDOWN, 1, at));
        Send(Finger(SDL_FINGERUP, 1, at));
        engine.Step(0.1);
    }
    void Press(SDL_Scancode key) {
        Send(Key(SDL_KEYDOWN, key));
        Send(Key(SDL_KEYUP, key));
        engine.Step(0.1);
    }

    GameObject* marker = nullptr;
    Text* hint = nullptr;
    Text* subtitle = nullptr;
};

TEST_F(TouchFirst, KeyHintsAndTheFocusMarkerWaitForAKeyAndGoAgainAtATouch) {
    EXPECT_FALSE(marker->activeSelf()) << "no focus marker before a key or pad press";
    EXPECT_EQ(hint->text(), "");
    EXPECT_EQ(subtitle->text(), "Tap a mode");
    Tap(onNothing);
    EXPECT_FALSE(marker->activeSelf());
    Press(SDL_SCANCODE_DOWN);
    EXPECT_TRUE(marker->activeSelf()) << "a key press shows the marker";
    EXPECT_EQ(hint->text(), "Arrows to choose");
    EXPECT_EQ(subtitle->text(), "Pick a mode");
    Tap(onNothing);
    EXPECT_FALSE(marker->activeSelf()) << "a touch hides it again";
    EXPECT_EQ(hint->text(), "");
    std::vector<std::string> modes;
    for (const auto& row : Traced("input")) modes.push_back(row.at("mode").get<std::string>());
    // Only changes are traced. The first tap comes while the mode is already touch and leaves no
    // row; the key press and the second tap leave one each.
    EXPECT_EQ(modes, (Names{"keys", "touch"}));
}

TEST_F(TouchFirst, ATouchMadeUpFromTheMouseLeavesTheKeysAlone) {
    Press(SDL_SCANCODE_DOWN);
    // SDL gives touches it makes up from the mouse the device id SDL_MOUSE_TOUCHID. If they
    // counted as real ones, a mouse click would hide the marker and the key hints.
    Send(Finger(SDL_FINGERDOWN, 1, onNothing, SDL_MOUSE_TOUCHID));
    Send(Finger(SDL_FINGERUP, 1, onNothing, SDL_MOUSE_TOUCHID));
    engine.Step(0.1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(hint->text(), "Arrows to choose");
}

TEST_F(TouchFirst, ALabelFollowsItsTextsChangedLaterAndPutsBackATextSetOverIt) {
    auto* says = subtitle->GetComponent<InputModeText>();
    // A plain field is assigned, with no setter to announce the change, so the label has to find
    // the new text by itself on the next step.
    says->touch = "Tap a song";
    engine.Step(0.1);
    EXPECT_EQ(subtitle->text(), "Tap a song") << "the texts are set directly, as scenes and bindings do";
    // InputModeText owns the label's words: text written to the Text by other code lasts until the
    // next step.
    subtitle->text("Something else");
    engine.Step(0.1);
    EXPECT_EQ(subtitle->text(), "Tap a song");
    // The press switches the mode to keys first, so the change to keys that follows is the one on
    // show.
    Press(SDL_SCANCODE_DOWN);
    says->keys = std::string("Pick a song");
    engine.Step(0.1);
    EXPECT_EQ(subtitle->text(), "Pick a song");
    engine.Step(0.1);
    EXPECT_EQ(subtitle->text(), "Pick a song") << "a frame in which nothing changed leaves it";
}

}  // namespace
}  // namespace inputtest
