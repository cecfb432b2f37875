#pragma once
// Moving between a screen's buttons with the keyboard or a pad. The arrow keys and Tab (Shift+Tab
// back), a pad's sticks, D-pad and shoulder buttons move the focus along `buttons`, round at the
// ends; Enter (also the keypad's), Space and a pad's A press the focused button, through the
// event system as a finger would. A button on a row that a scroll list hides scrolls it into
// view as the focus comes to it. Only a button that is shown,
// interactable and not covered by another widget at its centre (a popup, a loading panel) can
// take the focus or be pressed. The button at `firstFocus` takes it when the navigation comes
// alive, or the first that can. `marker`, a widget under the same canvas, is laid behind the
// focused button, `margin` larger on every side, while the player uses keys or pads (see
// InputMode.h); after touches it is hidden until the next key or pad press. Each move goes into
// the trace as "focus" (path of the button).
//
//     {"type": "ButtonNavigation", "buttons": ["Canvas/Play", "Canvas/Quit"], "marker": "Canvas/Focus"}
//
// The navigation that is live and last in hierarchy order (the one drawn on top) answers these
// keys and pad buttons before the key and pad bindings do, so a screen with one keeps Enter and
// A for its focused button; without one the bindings have every key and button.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Engine;
class EventSystem;

class ButtonNavigation : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;
    int firstFocus = 0;
    Ref<RectTransform> marker;
    float margin = 10;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("buttons", &ButtonNavigation::buttons),
                      field("firstFocus", &ButtonNavigation::firstFocus),
                      field("marker", &ButtonNavigation::marker), field("margin", &ButtonNavigation::margin));
    }

    // Whether the key is one of the navigation's: moving, or pressing.
    static bool Handles(KeyCode key);
    // The live navigation that answers the keyboard, or nullptr.
    static ButtonNavigation* Find(const Engine& engine);
    // Moves the focus for a moving key and returns nullptr; returns the focused button's object
    // for a pressing key, or nullptr when it cannot be pressed now.
    GameObject* Key(KeyCode key, bool shift, const EventSystem& events);
    // The same for pad buttons.
    static bool Handles(PadButton button);
    GameObject* Pad(PadButton button, const EventSystem& events);

    Ref<Button> focused() const { return focused_; }
    // Puts `added` into `buttons` just after `after` (at the end when it is not there). Buttons
    // added each just after the last ones added wait in a run of their own, put into `buttons`
    // when the focus next moves on them, so that a list growing by thousands of rows costs the
    // same for each.
    void InsertAfter(const Button* after, const std::vector<Ref<Button>>& added);

    void OnEnable() override;
    void LateUpdate() override;

    // What a key or pad button does to the focus.
    enum class Move { None, Back, Forward, Press };

private:
    GameObject* Go(Move move, const EventSystem& events);
    // Scrolls a list that hides the button's row to show it.
    static void reveal(const Button& button);
    bool canFocus(const Button& button) const;
    bool uncovered(const Button& button, const EventSystem& events) const;
    void focus(Button* button);
    void placeMarker();
    // The waiting run into `buttons`.
    void settle();

    Ref<Button> focused_;
    std::vector<Ref<Button>> waiting_;
    std::size_t waitingAt_ = 0;
    Ref<Button> marked_;
    bool markedTouch_ = false;
};

}  // namespace platform
