#pragma once
// Shows one of its authored states on its object: named bool and int parameters pick the
// state, the first in authored order whose conditions all hold (none when no state's do).
//
// Setting a parameter picks the state again at once. Entering a state puts its sprite (or its
// flip-book's first frame) and colour on the object's SpriteRenderer, and its scale times the
// object's local scale as it was when the Animator first showed a state; the Animator owns
// that scale from then on. A flip-book moves on in scaled time while the Animator is live,
// starting from its first frame each time its state is entered.
//
// Every set of a known parameter goes into the trace as "anim" {path, parameter, value},
// whether the value changed or not, so that a trace shows each request the game made. An
// unknown name, or a name used with the other type, is a warning and changes nothing.
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Animator : public Behaviour {
public:
    void SetBool(std::string_view name, bool value);
    // False for an unknown name.
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    // 0 for an unknown name.
    int GetInteger(std::string_view name) const;

    // The state shown now; empty when no state's conditions hold.
    const std::string& currentState() const;
    // The current state's flip-book frame; 0 for a single sprite.
    int frameIndex() const { return frame_; }

    const AnimatorController& controller() const { return controller_; }
    // Validates as a scene load does (throws reflect::FieldError) and picks the state afresh.
    void controller(AnimatorController value);

    void Awake() override;
    void Update() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("controller", &Animator::controller_));
    }

private:
    // Index into the parameters; -1, after a warning, when there is none of that name and type.
    int parameter(std::string_view name, AnimatorValue::Type type) const;
    void set(std::string_view name, AnimatorValue::Type type, int value);
    void pick();
    void show();

    AnimatorController controller_;
    int state_ = -1;
    int frame_ = 0;
    double elapsed_ = 0;      // scaled seconds in the current state
    double shown_ = 0;        // whole frames of the flip-book shown since the state began
    long enteredFrame_ = -1;  // that frame's time step began before the state did
    std::optional<Vec3> baseScale_;
};

}  // namespace platform
