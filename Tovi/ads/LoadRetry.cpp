/*
 * Gives each failure a generation number, and its scheduled retry loads only if that number is
 * still the latest when the wait ends.
 */
#include "Tovi/ads/LoadRetry.h"

#include <algorithm>

#include "Tovi/util/Delegate.h"

namespace Tovi {

void LoadRetry::Failed(std::function<void()> load) {
    const std::uint64_t failed = ++generation_;
    const float wait = wait_;
    wait_ = std::min(wait_ * 2, longestWait);
    Delegate::Schedule(&AdRetries::instance(), wait, [this, failed, load = std::move(load)] {
        if (generation_ == failed) load();
    });
}

void LoadRetry::Loaded() {
    wait_ = firstWait;
}

}  // namespace Tovi
