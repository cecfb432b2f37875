#pragma once
// A component placed in a scene and reached through its type: the one that woke last. It lives
// and dies with its scene; duplicates stay.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tovi {

template <class T>
class Singleton : public platform::Behaviour {
public:
    // None until a component of the type has woken, and once that one is destroyed.
    static const platform::Ref<T>& instance() { return _instance; }

    void Awake() override { _instance = GetComponent<T>(); }

protected:
    Singleton() = default;

private:
    static inline platform::Ref<T> _instance;
};

}  // namespace Tovi
