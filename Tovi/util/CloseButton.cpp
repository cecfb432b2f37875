/*
 * Hooks the button on its own object at start; a click deactivates the parent's object, then plays
 * the shared sound if one is set.
 */
#include "Tovi/util/CloseButton.h"

#include "platform/ui/Button.h"

void CloseButton::Start() {
    auto* button = GetComponent<platform::Button>();
    if (!button) throw platform::MissingReference(gameObject().path() + " has no button to close with");
    // The listener tests this reference before using it, so an empty one makes the click do
    // nothing.
    platform::Ref<CloseButton> self = this;
    button->onClick().AddListener([self] {
        if (self) self->OnClickCloseButton();
    });
}

void CloseButton::OnClickCloseButton() {
    platform::Transform* panel = transform().parent();
    if (!panel) throw platform::MissingReference(gameObject().path() + " has no panel to close");
    panel->gameObject().SetActive(false);
    if (sound) sound();
}
