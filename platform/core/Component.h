#pragma once
// Components: what a scene object is made of. Behaviours add an enabled flag, resumable
// routines and named delayed calls. The engine calls the lifecycle hooks at fixed moments.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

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

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;     // OnEnable has run and OnDisable has not
    bool started_ = false;  // Start has run
    bool destroying_ = false;  // Destroy has been called; nothing runs it any more
    bool removed_ = false;     // OnDestroy has run; the memory goes with its object's list
    int updateIndex_ = -1;  // place in the engine's update list while live
};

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

private:
    friend class Routines;
    std::vector<std::uint32_t> routines_;
};

}  // namespace platform
