#pragma once
// A component reached through its type: one found among the loaded scenes, else one created on
// an object of its own, named after the type, that survives scene loads.
#include <string>

#include "Tovi/core/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

template <class T>
class MonoSingleton : public platform::Behaviour {
public:
    // Looked up once; afterwards the stored reference is returned as it is until a component of
    // the type is destroyed.
    static platform::Ref<T> Instance() {
        if (!s_IsCreated && !s_Instance) {
            s_Instance = findLoaded();
            if (!s_Instance) {
                platform::GameObject& object = platform::GameObject::Create(Tovi::shortTypeName<T>());
                platform::DontDestroyOnLoad(object);
                s_Instance = object.AddComponent<T>();
            }
            s_IsCreated = true;
        }
        return s_Instance;
    }

    // Destroying any component of the type takes the stored one with it (not its object).
    void OnDestroy() override {
        if (T* stored = s_Instance.get()) platform::Destroy(stored);
        s_Instance = nullptr;
        s_IsCreated = false;
    }

protected:
    MonoSingleton() = default;

private:
    static T* findLoaded() {
        for (platform::GameObject* object : platform::Engine::current().AllObjects())
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    static inline platform::Ref<T> s_Instance;
    static inline bool s_IsCreated = false;
};
