#pragma once
// An event with listeners: calls authored with the scene (a method of a component, or
// activating an object) followed by listeners added at run time.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Event {
public:
    struct PersistentCall {
        Ref<Object> target;  // a component, or a scene object for "SetActive"
        std::string method;
        bool argument = false;  // the value passed to "SetActive"
    };

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Invoke();

    std::vector<PersistentCall>& persistentCalls() { return persistentCalls_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistentCalls_; }

private:
    std::vector<PersistentCall> persistentCalls_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
