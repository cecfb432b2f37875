#pragma once
// An ad network's event: listeners run in the order they were added. A listener added as a plain
// function is removed by naming the same function again, as the networks' SDKs let their callers
// unsubscribe a handler.
#include <functional>
#include <utility>
#include <vector>

namespace platform::ads {

template <class... Args>
class AdEvent {
public:
    using Handler = void (*)(Args...);

    void Add(Handler handler) { listeners_.push_back({handler, handler}); }
    // A listener that only Clear removes.
    void Add(std::function<void(Args...)> listener) { listeners_.push_back({nullptr, std::move(listener)}); }
    // Removes the first listener added as `handler`; nothing when there is none.
    void Remove(Handler handler) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->key == handler) {
                listeners_.erase(it);
                return;
            }
    }
    void Clear() { listeners_.clear(); }
    int count() const { return static_cast<int>(listeners_.size()); }

    // Listeners added or removed by a listener take effect from the next raise.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) listener.call(args...);
    }

private:
    struct Listener {
        Handler key;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace platform::ads
