#pragma once
// Asks again for an ad whose load failed, after a wait that grows with each failure in a row:
// 30 seconds, doubled each time up to 5 minutes, and back to 30 seconds once a load succeeds.
// The waits are real time on an object of their own that survives scene loads; a load started
// some other way (an ad closed and loaded again) drops the retry that was waiting.
#include <cstdint>
#include <functional>

#include "Tovi/core/Scripton.h"

namespace Tovi {

class LoadRetry {
public:
    static constexpr float firstWait = 30;
    static constexpr float longestWait = 300;

    // Runs `load` once the current wait has passed, unless another load starts first; the next
    // failure waits twice as long.
    void Failed(std::function<void()> load);
    void Loaded();
    // A load is on its way: no retry is needed for the one before.
    void Started() { ++generation_; }
    // Seconds the next failure waits.
    float nextWait() const { return wait_; }

private:
    float wait_ = firstWait;
    std::uint64_t generation_ = 0;
};

// The owner of the retries' waits.
class AdRetries : public Scripton<AdRetries> {};

}  // namespace Tovi
