#pragma once
// A button: pressed by a pointer (every finger on its own), clicked when a pointer that pressed
// it is released over it, and tinting its target graphic by state (normal, pressed while any
// pointer holds it, disabled while not interactable). A button that is not interactable ignores
// presses and clicks but still catches them, so they do not reach what lies below it.
// Subclasses extend the three handlers and call these.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Pointer.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Button : public Behaviour, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void interactable(bool value);
    // The graphic on the button's own object when none is set.
    Ref<Graphic> targetGraphic() const { return targetGraphic_; }
    void targetGraphic(Graphic* value);
    const ColorBlock& colors() const { return colors_; }
    void colors(const ColorBlock& value);
    // Authored calls, then listeners added at run time.
    Event& onClick() { return onClick_; }
    // Held by at least one pointer that pressed it while it was interactable.
    bool pressed() const { return !holders_.empty(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("interactable", &Button::interactable_),
                      field("targetGraphic", &Button::targetGraphic_), field("colors", &Button::colors_),
                      field("onClick", &Button::onClick_));
    }

private:
    void showState();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    Event onClick_;
    std::vector<int> holders_;
};

}  // namespace platform
