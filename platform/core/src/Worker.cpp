/*
 * Runs a job on a thread of its own and waits for it, or directly on the caller under Emscripten;
 * a separate process-wide flag records whether work is in step.
 */
#include "platform/core/Worker.h"

#include <atomic>
#include <exception>
#include <thread>

namespace platform {

namespace {
std::atomic<bool> inStep{false};
}  // namespace

bool WorkInStep() {
    return inStep.load(std::memory_order_relaxed);
}

void WorkInStep(bool value) {
    inStep.store(value, std::memory_order_relaxed);
}

#ifdef __EMSCRIPTEN__

void RunOnWorker(const std::function<void()>& job) {
    job();
}

#else

void RunOnWorker(const std::function<void()>& job) {
    // An exception leaving a thread would end the process, so it is carried across the join and
    // rethrown to the caller.
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

#endif

}  // namespace platform
