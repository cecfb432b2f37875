/*
 * Keeps trace lines in arrival order while it is the trace's sink, filtered by event name if one
 * was given, and answers questions from the kept lines. These stay after Deafen, and listening
 * again adds to them.
 */
#include "TraceLines.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Trace.h"

namespace platform::test {

TraceLines::TraceLines(std::string only) : only_(std::move(only)) {}

// Clears the sink only while listening, so one set by others after Deafen stays.
TraceLines::~TraceLines() {
    if (listening_) Deafen();
}

void TraceLines::Listen() {
    listening_ = true;
    Trace::sink([this](const nlohmann::ordered_json& line) {
        if (only_.empty() || line["ev"] == only_) trace.push_back(line);
    });
}

void TraceLines::Deafen() {
    listening_ = false;
    Trace::sink({});
}

void TraceLines::Forget() {
    trace.clear();
}

std::vector<nlohmann::ordered_json> TraceLines::Traced(const std::string& ev) const {
    std::vector<nlohmann::ordered_json> lines;
    for (const auto& line : trace)
        if (line["ev"] == ev) lines.push_back(line);
    return lines;
}

long TraceLines::Count(const std::string& ev, const std::string& key, const std::string& value) const {
    long n = 0;
    // A line without the key counts as having empty text; a value that isn't text throws.
    for (const auto& line : trace) n += line["ev"] == ev && line.value(key, "") == value;
    return n;
}

std::vector<std::string> TraceLines::Rows(const std::string& ev, const std::string& required,
                                          const std::vector<std::string>& keys) const {
    std::vector<std::string> rows;
    for (const auto& line : trace) {
        if (line["ev"] != ev || !line.contains(required)) continue;
        std::string row;
        // Absent keys leave no gap, and a line with none of them still gives an empty row.
        for (const std::string& key : keys)
            if (line.contains(key)) row += (row.empty() ? "" : " ") + line[key].get<std::string>();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace platform::test
