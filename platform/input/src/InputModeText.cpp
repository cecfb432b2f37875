#include "platform/input/InputModeText.h"

#include "platform/input/InputMode.h"
#include "platform/ui/Text.h"

namespace platform {

void InputModeText::OnEnable() {
    LateUpdate();
}

void InputModeText::LateUpdate() {
    Text* label = GetComponent<Text>();
    if (!label) return;
    const std::string& wanted = InputMode::touch() ? touch : keys;
    if (label->text() != wanted) label->text(wanted);
}

}  // namespace platform
