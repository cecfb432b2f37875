/*
 * Runs queued steps in order, a slice per call: Run goes on until the queue is empty, the budget
 * is spent or a wait condition is not yet met, and returns true once nothing is left.
 */
#include "platform/core/ScenePreparation.h"

#include <algorithm>
#include <chrono>

namespace platform {

void ScenePreparation::Add(std::string what, Step step) {
    steps_.push_back({std::move(what), std::move(step)});
}

void ScenePreparation::Hold(std::shared_ptr<const void> asset) {
    if (asset) held_.push_back(std::move(asset));
}

bool ScenePreparation::Run(const PreparationBudget& budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int ran = 0; !steps_.empty(); ++ran) {
        if (waitUntil_) {
            if (!waitUntil_()) break;
            waitUntil_ = nullptr;
        }
        if (budget.seconds > 0) {
            // The first step runs whatever the time limit, so each call that is not waiting makes
            // progress.
            if (ran > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= budget.seconds) break;
        } else if (ran >= budget.steps) {
            break;
        }
        // Taken off the queue before it runs, so the step may itself add steps.
        Entry entry = std::move(steps_.front());
        steps_.pop_front();
        last_ = std::move(entry.what);
        entry.run();
        ++done_;
        // The maximum keeps progress from falling back when total() grows.
        fraction_ = std::max(fraction_, static_cast<float>(done_) / static_cast<float>(total()));
    }
    return steps_.empty();
}

}  // namespace platform
