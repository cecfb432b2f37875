/*
 * Pointer events set flags and Update turns them into hover and release events, so onPointerUp
 * comes from a later Update, not from the pointer event itself. A press let go without a click
 * raises no onPointerUp.
 */
#include "Tovi/util/PressButton.h"

namespace Tovi::UI {

void Button::OnPointerDown(platform::PointerEvent& eventData) {
    isPointerDown = true;
    onPointerDown.Invoke();
    platform::Button::OnPointerDown(eventData);
}

void Button::OnPointerUp(platform::PointerEvent& eventData) {
    isPointerDown = false;
    platform::Button::OnPointerUp(eventData);
}

void Button::OnPointerClick(platform::PointerEvent& eventData) {
    isClicked = true;
    releasePending_ = true;
    platform::Button::OnPointerClick(eventData);
}

void Button::Update() {
    // isClicked stays true after the first click; releasePending_ is what limits this to once per
    // click.
    if (isClicked && !isPointerDown && releasePending_) {
        releasePending_ = false;
        onPointerUp.Invoke();
    }
    if (isPointerDown) onPointerHover.Invoke();
}

}  // namespace Tovi::UI
