/*
 * Turns parameter values into a shown state and steps that state's flip-book. Setters go through
 * set, which stores the value, traces it and calls pick; Awake and a new controller call pick too.
 * Only when the chosen index changes does pick restart the timing and call show, which writes to
 * the transform and the SpriteRenderer. Update then only swaps sprites, and pick decides whether
 * it needs to run at all.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/render/ImagesAhead.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void Animator::SetBool(std::string_view name, bool value) {
    set(name, AnimatorValue::Type::Bool, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    const int index = parameter(name, AnimatorValue::Type::Bool);
    return index >= 0 && controller_.parameters[static_cast<size_t>(index)].value != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    set(name, AnimatorValue::Type::Int, value);
}

int Animator::GetInteger(std::string_view name) const {
    const int index = parameter(name, AnimatorValue::Type::Int);
    return index >= 0 ? controller_.parameters[static_cast<size_t>(index)].value : 0;
}

// The name is a reference into controller_, so it does not outlive a change of controller.
const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ < 0 ? none : controller_.states[static_cast<size_t>(state_)].name;
}

void Animator::controller(AnimatorController value) {
    // Checked before anything is assigned, so a controller that throws leaves the old one and its
    // state in place.
    value.Validate();
    controller_ = std::move(value);
    // Forgets the old index, as the same number in the new controller is another state and must
    // still be entered.
    state_ = -1;
    pick();
}

void Animator::Awake() {
    pick();
}

void Animator::Update() {
    if (state_ < 0) return;
    const AnimatorState& state = controller_.states[static_cast<size_t>(state_)];
    if (state.frames.size() < 2) return;
    const Clock& clock = gameObject().engine().clock();
    // A state entered in frame 100 skips that frame's delta, which covers time before it began,
    // and counts from frame 101.
    if (clock.frameCount == enteredFrame_) return;
    elapsed_ += clock.deltaTime;
    // At 10 frames per second with 3 sprites, 0.75 s gives 7 whole frames, and 7 % 3 shows sprite
    // 1. The tolerance keeps a sum of deltas that falls just short of a boundary from showing the
    // old frame once more.
    const double shown = std::floor((elapsed_ + Clock::tolerance) * state.frameRate);
    // Most frames show the same picture as the last: no remainder to take.
    if (shown == shown_) return;
    shown_ = shown;
    // A whole number of frames: while it is exact in a double, the remainder is an integer's.
    const int frame = shown >= 0 && shown < 0x1p53
                          ? static_cast<int>(static_cast<std::uint64_t>(shown) % state.frames.size())
                          : static_cast<int>(std::fmod(shown, static_cast<double>(state.frames.size())));
    if (frame == frame_) return;
    frame_ = frame;
    if (auto* renderer = GetComponent<SpriteRenderer>())
        renderer->sprite(state.frames[static_cast<size_t>(frame_)]);
}

int Animator::parameter(std::string_view name, AnimatorValue::Type type) const {
    const AnimatorValue* found = FindValue(controller_.parameters, name);
    // The pointer found lies inside the parameter list, so subtracting its start gives the index.
    if (found && found->type == type) return static_cast<int>(found - controller_.parameters.data());
    Log::Warning("Animator of " + gameObject().path() + ": no " + AnimatorValue::TypeName(type) +
                 " parameter '" + std::string(name) + "'");
    return -1;
}

void Animator::set(std::string_view name, AnimatorValue::Type type, int value) {
    const int index = parameter(name, type);
    if (index < 0) return;
    controller_.parameters[static_cast<size_t>(index)].value = value;
    if (Trace::enabled()) {
        nlohmann::ordered_json traced = type == AnimatorValue::Type::Bool ? nlohmann::ordered_json(value != 0)
                                                                          : nlohmann::ordered_json(value);
        Trace::Emit(
            "anim",
            {{"path", gameObject().path()}, {"parameter", std::string(name)}, {"value", std::move(traced)}});
    }
    // An unchanged value picks the same state again, which does not restart its flip-book.
    pick();
}

void Animator::pick() {
    int chosen = -1;
    for (size_t i = 0; i < controller_.states.size() && chosen < 0; ++i)
        if (controller_.states[i].Holds(controller_.parameters)) chosen = static_cast<int>(i);
    // With no state chosen nothing is shown anew, so the object keeps its last look.
    if (chosen != state_) {
        state_ = chosen;
        frame_ = 0;
        elapsed_ = 0;
        shown_ = 0;
        enteredFrame_ = gameObject().engine().clock().frameCount;
        if (state_ >= 0) show();
    }
    // Only a flip-book has anything to do from frame to frame.
    restFromFrames(state_ < 0 || controller_.states[static_cast<size_t>(state_)].frames.size() < 2);
}

// The one place where a state reaches the object.
void Animator::show() {
    const AnimatorState& state = controller_.states[static_cast<size_t>(state_)];
    // Taken once, so scales do not pile up: with a base of 2, a state of 1.2 gives 2.4 and a later
    // state of 1 gives 2 again.
    if (!baseScale_) baseScale_ = transform().localScale();
    transform().localScale(
        {baseScale_->x * state.scale.x, baseScale_->y * state.scale.y, baseScale_->z * state.scale.z});
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        // The flip-book's later frames are readied while its first shows.
        ImagesAhead::Want(state.frames);
        renderer->sprite(state.frames.empty() ? state.sprite : state.frames.front());
        renderer->color(state.color);
    }
}

}  // namespace platform
