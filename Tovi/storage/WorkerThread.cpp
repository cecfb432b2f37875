/*
 * Hands file jobs to the platform's worker and waits for them.
 */
#include "Tovi/storage/WorkerThread.h"

#include "platform/core/Worker.h"

namespace Tovi {

void RunOnWorkerThread(const std::function<void()>& job) {
    platform::RunOnWorker(job);
}

}  // namespace Tovi
