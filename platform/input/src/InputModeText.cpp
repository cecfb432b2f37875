#include "platform/input/InputModeText.h"

#include "platform/core/GameObject.h"
#include "platform/input/InputMode.h"
#include "platform/ui/LayoutChanges.h"
#include "platform/ui/Text.h"

namespace platform {

void InputModeText::OnEnable() {
    shownOnce_ = false;
    LateUpdate();
}

// The same as GetComponent<Text>(): components are only ever added at the end of the list, so
// the first Text stays first while it stands where it was found.
Text* InputModeText::label() {
    const auto& components = gameObject().components();
    if (Text* known = label_.get();
        known && labelAt_ < components.size() && components[labelAt_].get() == static_cast<Component*>(known))
        return known;
    label_ = nullptr;
    for (size_t i = 0; i < components.size(); ++i)
        if (Text* text = ComponentCast<Text>(components[i].get())) {
            label_ = text;
            labelAt_ = i;
            return text;
        }
    return nullptr;
}

void InputModeText::LateUpdate() {
    const SharedText& wanted = InputMode::touch() ? touch : keys;
    if (shownOnce_ && wanted == shown_ && LayoutChanges::count() == shownAtChanges_) return;
    if (Text* label = this->label(); label && label->text() != wanted.str()) label->text(wanted.str());
    shown_ = wanted;
    shownAtChanges_ = LayoutChanges::count();
    shownOnce_ = true;
}

}  // namespace platform
