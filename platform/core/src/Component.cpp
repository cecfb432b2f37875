/*
 * Passes a component's requests on to the engine that holds its object: enabling to Refresh,
 * routines to the scheduler, and delayed calls to the invoke list.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace platform {

void Component::enabledFlag(bool value) {
    if (enabled_ == value) return;
    // Stored before Refresh, which reads it. A component without an object only keeps the value.
    enabled_ = value;
    if (gameObject_) gameObject_->engine().Refresh(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return gameObject().engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    gameObject().engine().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    gameObject().engine().routines().StopAll(*this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
    // A rate below 0 marks a call that fires once.
    gameObject().engine().AddInvoke(*this, method, delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    gameObject().engine().AddInvoke(*this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke() {
    // An empty name matches every method of this owner.
    gameObject().engine().CancelInvokes(*this, {});
}

void Behaviour::CancelInvoke(std::string_view method) {
    gameObject().engine().CancelInvokes(*this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return gameObject().engine().HasInvoke(*this, method);
}

}  // namespace platform
