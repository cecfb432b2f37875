#pragma once
// A component reached through its type and created on first use, on an object of its own
// ("----------FileDelegate----------") that survives scene loads.
#include <string>
#include <string_view>

#include "Tovi/core/Announce.h"
#include "Tovi/core/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tovi {

template <class T>
class Scripton : public platform::Behaviour {
public:
    static constexpr std::string_view pattern = "----------";

    // The component, made afresh when there is none yet or the last one was destroyed.
    static T& instance() {
        if (!_instance) {
            platform::GameObject& object = platform::GameObject::Create(
                std::string(pattern) + shortTypeName<T>() + std::string(pattern));
            _instance = object.AddComponent<T>();
            platform::DontDestroyOnLoad(object);
        }
        return *_instance;
    }

    // Creates the component and says so; nothing when it already exists.
    static void Init() {
        if (_instance) return;
        Announce(instance().gameObject().name() + " Initialized.");
    }

protected:
    Scripton() = default;

private:
    static inline platform::Ref<T> _instance;
};

}  // namespace Tovi
