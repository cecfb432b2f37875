#pragma once
// A list of callbacks called in subscription order. Subscribing and unsubscribing are safe from
// any thread; a call works on the list as it was when the call began. A callback that throws
// is logged and the others still run.
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Tovi {

template <class... Args>
class Multicast {
public:
    using Callback = std::function<void(Args...)>;
    using Subscription = std::uint64_t;

    Subscription Subscribe(Callback callback) {
        std::lock_guard lock(mutex_);
        callbacks_.emplace_back(++last_, std::move(callback));
        return last_;
    }
    void Unsubscribe(Subscription subscription) {
        std::lock_guard lock(mutex_);
        std::erase_if(callbacks_, [&](const auto& entry) { return entry.first == subscription; });
    }
    int count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(callbacks_.size());
    }
    void Invoke(Args... args) const {
        std::vector<std::pair<Subscription, Callback>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = callbacks_;
        }
        for (const auto& entry : snapshot) {
            try {
                entry.second(args...);
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("an event listener failed: ") + e.what());
            }
        }
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Subscription, Callback>> callbacks_;
    Subscription last_ = 0;
};

}  // namespace Tovi
