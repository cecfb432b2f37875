#pragma once
// The record store's file operations run on a thread of their own while the caller waits.
#include <functional>

namespace Tovi {

// Runs `job` on a worker (platform::RunOnWorker) and returns when it has ended, rethrowing what
// it threw.
void RunOnWorkerThread(const std::function<void()>& job);

}  // namespace Tovi
