/*
 * Writes events as JSON, one object per line, to a file, a sink or both. One mutex guards the
 * file, sink, clock and first write error, while an atomic flag tells whether there is any
 * receiver. Write errors do not stop the trace; they are kept until Close reports the first.
 */
#include "platform/core/Trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::mutex traceMutex;
std::FILE* traceFile = nullptr;
int writeError = 0;  // the first error a write of the trace file met
Trace::Sink traceSink;
Trace::Clock traceClock;

}  // namespace

bool Trace::Open(const std::string& path) {
    std::lock_guard lock(traceMutex);
    if (traceFile) std::fclose(traceFile);
    writeError = 0;
    traceFile = std::fopen(path.c_str(), "w");
    noteEnabled();
    return traceFile != nullptr;
}

bool Trace::Close(std::string* failure) {
    std::lock_guard lock(traceMutex);
    // fclose writes out what is still buffered, so a full disk may show only here. It runs before
    // writeError is tested, so the file is closed even after an earlier error.
    if (traceFile && std::fclose(traceFile) != 0 && writeError == 0) writeError = errno;
    traceFile = nullptr;
    noteEnabled();
    const int error = writeError;
    writeError = 0;
    if (error != 0 && failure) *failure = std::strerror(error);
    return error == 0;
}

void Trace::sink(Sink sink) {
    std::lock_guard lock(traceMutex);
    traceSink = std::move(sink);
    noteEnabled();
}

void Trace::clock(Clock clock) {
    std::lock_guard lock(traceMutex);
    traceClock = std::move(clock);
}

// Under the trace's lock.
void Trace::noteEnabled() {
    enabled_.store(traceFile != nullptr || traceSink != nullptr, std::memory_order_relaxed);
}

void Trace::Emit(std::string_view ev, nlohmann::ordered_json fields) {
    std::unique_lock lock(traceMutex);
    if (!traceFile && !traceSink) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    // Called under the lock, which is not recursive: a clock that calls back into Trace would
    // deadlock.
    if (traceClock) traceClock(line);
    line["ev"] = ev;
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    if (traceFile) {
        // Invalid UTF-8 is replaced, where the default handler would throw.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if ((std::fputs(text.c_str(), traceFile) < 0 || std::fputc('\n', traceFile) == EOF) && writeError == 0)
            writeError = errno;
    }
    if (traceSink) {
        // Copied and called after unlocking, so the sink may use Trace itself. It can therefore
        // run on several threads at once, or just after being replaced.
        auto sink = traceSink;
        lock.unlock();
        sink(line);
    }
}

void Trace::Flush() {
    std::lock_guard lock(traceMutex);
    if (traceFile && std::fflush(traceFile) != 0 && writeError == 0) writeError = errno;
}

}  // namespace platform
