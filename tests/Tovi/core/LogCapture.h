/*
 * Collects the engine's log lines in memory for as long as the object lives, so that a test can
 * compare them. The constructor silences printing and registers a listener that appends under a
 * mutex, and the readers work on a copy taken under the same mutex. The destructor removes
 * whatever listener is set, so two captures must not be alive at once.
 */
#pragma once
// The engine's log lines of one test, kept instead of printed. Lines may come from the record
// store's worker threads.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace tovitest {

class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture() {
        platform::Log::quiet(true);
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    // The listener holds this object's address, so it must stay where it was made; deleting the
    // copies rules out moves as well.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        // The listener goes first, before the mutex and the lines it uses are destroyed.
        platform::Log::listener({});
        platform::Log::quiet(false);
    }

    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Line& line : lines()) out.push_back(line.text);
        return out;
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const Line& line : lines())
            if (line.level == platform::LogLevel::Error) out.push_back(line.text);
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace tovitest
