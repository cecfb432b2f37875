#include "Tovi/storage/WorkerThread.h"

#include <exception>
#include <thread>

namespace Tovi {

void RunOnWorkerThread(const std::function<void()>& job) {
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

}  // namespace Tovi
