#pragma once
// The trace: one JSON object per line for every observable effect of a run, with the frame,
// scaled time (t) and real time (rt) of the moment it happened. The fields are JSON: a file
// that builds or reads them includes <nlohmann/json.hpp> itself.
#include <atomic>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

class Trace {
public:
    using Sink = std::function<void(const nlohmann::ordered_json&)>;
    using Clock = std::function<void(nlohmann::ordered_json&)>;

    // Opens the trace file; false when it cannot be written.
    [[nodiscard]] static bool Open(const std::string& path);
    // Closes the trace file; false when any of it could not be written (a full disk), with why
    // in `failure`.
    [[nodiscard]] static bool Close(std::string* failure = nullptr);
    // In-memory sink for tests; empty removes it.
    static void sink(Sink sink);
    // Fills frame, t and rt; set by the running engine.
    static void clock(Clock clock);
    // Whether a trace is being written (a file or a sink): callers ask before they build a row.
    static bool enabled() { return enabled_.load(std::memory_order_relaxed); }

    static void Emit(std::string_view ev, nlohmann::ordered_json fields);
    static void Flush();

private:
    static void noteEnabled();
    static inline std::atomic<bool> enabled_{false};
};

}  // namespace platform
