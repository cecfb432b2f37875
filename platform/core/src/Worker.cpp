/*
 * Runs a job and returns when it has finished: directly under Emscripten, elsewhere on a new
 * thread.
 */
#include "platform/core/Worker.h"

#include <exception>
#include <thread>

namespace platform {

#ifdef __EMSCRIPTEN__

void RunOnWorker(const std::function<void()>& job) {
    job();
}

#else

void RunOnWorker(const std::function<void()>& job) {
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            job();
        } catch (...) {
            // An exception leaving the thread function would end the program, so it is carried
            // over and rethrown to the caller after the join.
            failure = std::current_exception();
        }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

#endif

}  // namespace platform
