#include "platform/input/InputModeText.h"

#include "platform/core/GameObject.h"
#include "platform/input/InputMode.h"
#include "platform/ui/Text.h"

namespace platform {

void InputModeText::OnEnable() {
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
    Text* label = this->label();
    if (!label) return;
    const std::string& wanted = InputMode::touch() ? touch : keys;
    if (label->text() != wanted) label->text(wanted);
}

}  // namespace platform
