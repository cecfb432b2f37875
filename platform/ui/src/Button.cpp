/*
 * Turns pointer presses into a click callback and a tint on a target graphic. The setters and the
 * pointer handlers that alter the holder list finish in showState, which works the tint out afresh
 * from the current state.
 */
#include "platform/ui/Button.h"

#include <algorithm>

namespace platform {

void Button::interactable(bool value) {
    interactable_ = value;
    showState();
}

void Button::targetGraphic(Graphic* value) {
    targetGraphic_ = value;
    showState();
}

void Button::colors(const ColorBlock& value) {
    colors_ = value;
    showState();
}

void Button::OnPointerDown(PointerEvent& event) {
    if (!interactable_) return;
    if (std::ranges::find(holders_, event.pointerId) == holders_.end()) holders_.push_back(event.pointerId);
    showState();
}

void Button::OnPointerUp(PointerEvent& event) {
    std::erase(holders_, event.pointerId);
    showState();
}

void Button::OnPointerClick(PointerEvent&) {
    // Checked again at click time, since the button may have been disabled after the press.
    if (!isActiveAndEnabled() || !interactable_) return;
    onClick_.Invoke();
}

void Button::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Button::OnEnable() {
    showState();
}

// A button that goes away lets go of every pointer, and comes back unpressed.
void Button::OnDisable() {
    holders_.clear();
    showState();
}

void Button::showState() {
    Graphic* graphic = targetGraphic_.get();
    if (!graphic) return;
    // Disabled wins over pressed: a button made non-interactable while held shows disabledColor,
    // though its holders stay listed.
    if (!interactable_)
        graphic->tint(colors_.disabledColor);
    else if (pressed())
        graphic->tint(colors_.pressedColor);
    else
        graphic->tint(colors_.normalColor);
}

}  // namespace platform
