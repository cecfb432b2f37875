#pragma once
// Work that runs on a thread of its own while the caller waits for it, as the record store's file
// operations do. A browser page has no threads to give: there the caller's thread runs the job,
// with the same result and the same files written.
#include <functional>

namespace platform {

// Returns when `job` has ended, rethrowing what it threw.
void RunOnWorker(const std::function<void()>& job);

// Whether work handed to the background keeps step with the frames: on in a headless run, whose
// clock is simulated, so that what the work reports comes in the same frame at every run.
bool WorkInStep();
void WorkInStep(bool inStep);

}  // namespace platform
