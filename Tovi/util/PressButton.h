#pragma once
// A button that also tells when it is pressed, every frame while it is held, and once after a
// click when it is let go, so that controls can react to holding rather than to clicks only.
#include "platform/core/Event.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Button.h"

namespace Tovi::UI {

class Button : public platform::Button {
public:
    bool isPointerDown = false;
    bool isClicked = false;
    platform::Event onPointerDown;
    platform::Event onPointerUp;
    platform::Event onPointerHover;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(platform::Button::fieldList(), field("isPointerDown", &Button::isPointerDown),
                      field("isClicked", &Button::isClicked), field("onPointerDown", &Button::onPointerDown),
                      field("onPointerUp", &Button::onPointerUp),
                      field("onPointerHover", &Button::onPointerHover));
    }

    void OnPointerDown(platform::PointerEvent& eventData) override;
    void OnPointerUp(platform::PointerEvent& eventData) override;
    void OnPointerClick(platform::PointerEvent& eventData) override;
    void Update() override;

private:
    // onPointerUp is raised once for each click, on the first frame the button is up after it.
    bool releasePending_ = false;
};

}  // namespace Tovi::UI
