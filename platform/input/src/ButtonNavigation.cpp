/*
 * Turns keys and pad buttons into steps of a focus along one list of buttons, or into a press of
 * the focused one. Key and Pad translate their input to a Move and hand it to Go, which shifts the
 * focus itself and returns an object only when the caller is to press it. LateUpdate replaces a
 * focus that can no longer be used and places the marker again when the focus or the input mode
 * changed. Buttons given to InsertAfter wait in a batch until settle puts them into the list,
 * which Go and LateUpdate do before they read it.
 */
#include "platform/input/ButtonNavigation.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Trace.h"
#include "platform/input/InputMode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollList.h"

namespace platform {
namespace {

using Move = ButtonNavigation::Move;

Move moveOf(KeyCode key, bool shift) {
    switch (key.scancode()) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_LEFT:
            return Move::Back;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_RIGHT:
            return Move::Forward;
        case SDL_SCANCODE_TAB:
            // Shift matters for Tab alone; the arrows and the press keys ignore it.
            return shift ? Move::Back : Move::Forward;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return Move::Press;
        default:
            return Move::None;
    }
}

Move moveOf(PadButton button) {
    // Stick pushes have codes above SDL's own buttons, so they are compared here and not in the
    // switch.
    if (button == PadButton::Of(PadButton::Stick::Up) || button == PadButton::Of(PadButton::Stick::Left))
        return Move::Back;
    if (button == PadButton::Of(PadButton::Stick::Down) || button == PadButton::Of(PadButton::Stick::Right))
        return Move::Forward;
    switch (button.code()) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Move::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Move::Forward;
        case SDL_CONTROLLER_BUTTON_A:
            return Move::Press;
        default:
            return Move::None;
    }
}

}  // namespace

bool ButtonNavigation::Handles(KeyCode key) {
    // Shift can be left out: Tab is a move either way.
    return moveOf(key, false) != Move::None;
}

bool ButtonNavigation::Handles(PadButton button) {
    return moveOf(button) != Move::None;
}

ButtonNavigation* ButtonNavigation::Find(const Engine& engine) {
    ButtonNavigation* found = nullptr;
    for (GameObject* object : engine.AllObjects())
        for (ButtonNavigation* navigation : object->GetComponents<ButtonNavigation>())
            if (navigation->isActiveAndEnabled()) found = navigation;
    return found;
}

bool ButtonNavigation::canFocus(const Button& button) const {
    return button.isActiveAndEnabled() && button.interactable();
}

bool ButtonNavigation::uncovered(const Button& button, const EventSystem& events) const {
    const auto* rect = button.GetComponent<RectTransform>();
    if (!rect) return true;
    const std::vector<Graphic*> hits = events.RaycastAll(rect->screenRect().centre());
    // Only the front hit at the button's centre counts. A graphic whose pointer handler is this
    // button, such as its own label, does not cover it.
    return hits.empty() || Pointer::HandlerFor(hits.front()->gameObject()) == &button;
}

GameObject* ButtonNavigation::Key(KeyCode key, bool shift, const EventSystem& events) {
    return Go(moveOf(key, shift), events);
}

GameObject* ButtonNavigation::Pad(PadButton button, const EventSystem& events) {
    return Go(moveOf(button), events);
}

void ButtonNavigation::reveal(const Button& button) {
    const GameObject& object = button.gameObject();
    // A button switched off itself cannot take the focus, so the list is not scrolled for it.
    if (!object.activeSelf()) return;
    if (ScrollList* list = ScrollList::Holding(object)) list->Show(object);
}

void ButtonNavigation::InsertAfter(const Button* after, const std::vector<Ref<Button>>& added) {
    // A call that continues from the last waiting button joins the batch without a search: B and C
    // after A, then D after C, wait as B, C, D and go in with one insertion. Any other call
    // settles the batch first, so that its search sees those buttons too.
    if (waiting_.empty() || !after || waiting_.back() != after) {
        settle();
        const auto at = std::find_if(buttons.begin(), buttons.end(), [after](const Ref<Button>& b) {
            return after && b == after;
        });
        // A null or unlisted `after` means the end of the list.
        waitingAt_ = at == buttons.end() ? buttons.size() : static_cast<std::size_t>(at - buttons.begin()) + 1;
    }
    waiting_.insert(waiting_.end(), added.begin(), added.end());
}

void ButtonNavigation::settle() {
    if (waiting_.empty()) return;
    // Clamped in case the list has become shorter since the place was found.
    const auto at = buttons.begin() + static_cast<std::ptrdiff_t>(std::min(waitingAt_, buttons.size()));
    buttons.insert(at, std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.end()));
    waiting_.clear();
}

GameObject* ButtonNavigation::Go(Move move, const EventSystem& events) {
    settle();
    if (move == Move::Press) {
        Button* button = focused_.get();
        // Checked again at the press, because the button may have been disabled or covered since
        // it got the focus.
        return button && canFocus(*button) && uncovered(*button, events) ? &button->gameObject() : nullptr;
    }
    if (move == Move::None || buttons.empty()) return nullptr;
    const int count = static_cast<int>(buttons.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (buttons[static_cast<size_t>(i)] == focused_) at = i;
    const int step = move == Move::Forward ? 1 : -1;
    // Without a focus in the list, Forward starts at the first button and Back at the last: of
    // three, (0 - 1 + 3) % 3 is 2.
    if (at < 0) at = move == Move::Forward ? -1 : 0;
    for (int tried = 1; tried <= count; ++tried) {
        Button* next = buttons[static_cast<size_t>(((at + step * tried) % count + count) % count)].get();
        // Comes before the checks, because uncovered tests the place where the button is on the
        // screen now.
        if (next) reveal(*next);
        if (next && canFocus(*next) && uncovered(*next, events)) {
            focus(next);
            break;
        }
    }
    return nullptr;
}

void ButtonNavigation::OnEnable() {
    // Makes the next LateUpdate choose afresh, from firstFocus on.
    focused_ = nullptr;
}

// A focused button that went away (its panel closed) hands the focus on, so that Enter always
// presses what the marker shows.
void ButtonNavigation::LateUpdate() {
    if (focused_ && canFocus(*focused_)) {
        if (marked_ != focused_ || markedTouch_ != InputMode::touch()) placeMarker();
        return;
    }
    settle();
    const int count = static_cast<int>(buttons.size());
    Button* first = nullptr;
    for (int i = 0; i < count && !first; ++i) {
        // Searches from firstFocus and wraps round: 1 of three tries 1, 2, 0. With no usable
        // button the focus becomes null, which hides the marker.
        Button* candidate = buttons[static_cast<size_t>((firstFocus + i) % count)].get();
        if (candidate && canFocus(*candidate)) first = candidate;
    }
    focus(first);
}

void ButtonNavigation::focus(Button* button) {
    // Both must agree, since OnEnable clears the focus but leaves marked_ as it was.
    if (button == focused_.get() && marked_ == focused_) return;
    focused_ = button;
    if (button && Trace::enabled()) Trace::Emit("focus", {{"path", button->gameObject().path()}});
    placeMarker();
}

void ButtonNavigation::placeMarker() {
    // Noted even without a marker, or LateUpdate would call this again each frame.
    marked_ = focused_;
    markedTouch_ = InputMode::touch();
    if (!marker) return;
    GameObject& shown = marker->gameObject();
    Button* button = focused_.get();
    const RectTransform* target = button ? button->GetComponent<RectTransform>() : nullptr;
    // A player who taps sees no marker; the focus is still kept for a key.
    if (!target || markedTouch_) {
        shown.SetActive(false);
        return;
    }
    Transform& place = marker->transform();
    Transform& beside = button->transform();
    place.SetParent(beside.parent(), false);
    // Just before the button, so that the button is drawn over it.
    const int markerAt = place.GetSiblingIndex();
    const int buttonAt = beside.GetSiblingIndex();
    // Taking the marker out from before the button moves the button down by one: marker 1 and
    // button 4 give 3, while marker 5 and button 2 give 2.
    place.SetSiblingIndex(markerAt < buttonAt ? buttonAt - 1 : buttonAt);
    marker->anchorMin(target->anchorMin());
    marker->anchorMax(target->anchorMax());
    marker->pivot(target->pivot());
    const Vec2 size = target->sizeDelta();
    const Vec2 pivot = target->pivot();
    const Vec2 position = target->anchoredPosition();
    // Grown about the button's centre, whatever its pivot.
    marker->anchoredPosition({position.x + margin * (2 * pivot.x - 1), position.y + margin * (2 * pivot.y - 1)});
    // With margin 10, a button from 100 to 150 with pivot 0 gets a marker at 90, 70 wide, so 10
    // beyond each side.
    marker->sizeDelta({size.x + 2 * margin, size.y + 2 * margin});
    place.localScale(beside.localScale());
    shown.SetActive(true);
}

}  // namespace platform
