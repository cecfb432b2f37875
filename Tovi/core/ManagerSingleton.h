#pragma once
// A component placed in a scene and reached through its type: the first to wake survives scene
// loads for the rest of the process, and a later one removes its whole object.
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace Tovi {

template <class T>
class ManagerSingleton : public platform::Behaviour {
public:
    // By reference: asked for every frame, and a copy of a reference costs two atomic counts.
    static const platform::Ref<T>& instance() { return _instance; }

    // Derived classes that extend the wake step call this first.
    void Awake() override {
        if (_instance) {
            platform::Destroy(&gameObject());
            return;
        }
        _instance = GetComponent<T>();
        platform::DontDestroyOnLoad(gameObject());
    }

protected:
    ManagerSingleton() = default;

private:
    static inline platform::Ref<T> _instance;
};

}  // namespace Tovi
