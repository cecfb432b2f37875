#pragma once
// Components: what a scene object is made of. Behaviours add an enabled flag, resumable
// routines and named delayed calls. The engine calls the lifecycle hooks at fixed moments.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

// The per-frame hooks a component's type has of its own, so that a frame calls no empty ones.
enum FrameHook : unsigned {
    kStartHook = 1,
    kFixedUpdateHook = 2,
    kUpdateHook = 4,
    kLateUpdateHook = 8,
    kAllFrameHooks = 15,
};

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }

    template <class T>
    T* GetComponent() const {
        return gameObject_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }

    // Enabled and on an active object, and not destroyed.
    bool isActiveAndEnabled() const { return live_ && !destroying_; }
    // Destroyed, alone or with its object: from that call on it gets no more calls but
    // OnDestroy, which comes when its memory is released at the end of the frame.
    bool destroying() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    bool enabledFlag() const { return enabled_; }
    void enabledFlag(bool value);
    // A component with nothing to do in its frame hooks for a while (an animation on a still
    // picture) says so, and frames pass it by, keeping its place, until it says otherwise.
    void restFromFrames(bool value) { resting_ = value; }

private:
    friend class Engine;
    friend class GameObject;
    template <class T, class... Args>
    friend std::shared_ptr<T> MakeComponent(Args&&... args);

    // Told as the component goes live (before OnEnable) or stops (after OnDisable), for the
    // engine's modules to keep their lists of what they draw or lay out; not a game hook.
    virtual void liveChanged(bool /*live*/) {}

    // First, where it fits in the room Object leaves at its end: a list of thousands of
    // entries is made of components.
    unsigned frameHooks_ = kAllFrameHooks;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;     // OnEnable has run and OnDisable has not
    bool started_ = false;  // Start has run
    bool destroying_ = false;  // Destroy has been called; nothing runs it any more
    bool removed_ = false;     // OnDestroy has run; the memory goes with its object's list
    bool updating_ = false;  // in the engine's update lists while live
    bool resting_ = false;   // its FixedUpdate, Update and LateUpdate are not called
    // Place in the engine's lists of fixed updates, updates and late updates; -1 where the type
    // has no such hook.
    int updateIndex_[3] = {-1, -1, -1};
    int startIndex_ = -1;   // place in the engine's list of those waiting for Start
};

// The hooks of `T` that are its own (or a base's below Component): a hook that `T` cannot be
// seen to leave alone counts as its own.
template <class T>
constexpr unsigned FrameHooksOf() {
    using Hook = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), Hook>; }) hooks |= kStartHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
        hooks |= kFixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) hooks |= kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
        hooks |= kLateUpdateHook;
    return hooks;
}

// dynamic_cast<T*>(component), asked of the language once per kind of component and remembered:
// where a T lies in a component depends only on the component's own type, and game code looks
// components up every frame. The answers sit in a small table by type, of plain values so that
// reaching it costs no thread-local set-up, two to a row: two types of one row both stay, and
// a third takes the place of the one that came first.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // from the component to its T
        bool isT;
    };
    constexpr std::size_t kRows = 32;
    static thread_local Known known[kRows][2];
    const std::type_info* type = &typeid(*component);
    const auto key = reinterpret_cast<std::uintptr_t>(type);
    Known* row = known[((key >> 4) ^ (key >> 10)) % kRows];
    auto* bytes = reinterpret_cast<char*>(component);
    const auto answer = [bytes](const Known& k) { return k.isT ? reinterpret_cast<T*>(bytes + k.offset) : nullptr; };
    if (row[0].type == type) return answer(row[0]);
    if (row[1].type == type) return answer(row[1]);
    T* found = dynamic_cast<T*>(component);
    row[1] = row[0];
    row[0] = {type, found ? reinterpret_cast<char*>(found) - bytes : 0, found != nullptr};
    return found;
}

// A new component that knows which frame hooks its type has.
template <class T, class... Args>
std::shared_ptr<T> MakeComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    component->frameHooks_ = FrameHooksOf<T>();
    return component;
}

class Behaviour : public Component {
public:
    bool enabled() const { return enabledFlag(); }
    void enabled(bool value) { enabledFlag(value); }

    // Runs the routine's first step now; later steps resume from the frame loop. An inactive
    // object cannot start routines: the call logs an error and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls the registered method of this name after `delay` seconds of scaled time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
};

}  // namespace platform
