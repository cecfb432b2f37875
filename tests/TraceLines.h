#pragma once
// The trace lines a test provokes, kept whole while it listens; with an event name, only the
// lines of that event. Kept out of line so that a test reading no field of them does not parse
// the JSON library; one that does includes <nlohmann/json.hpp> itself.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform::test {

class TraceLines {
public:
    explicit TraceLines(std::string only = {});
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;
    ~TraceLines();

    // Takes the trace from now on, until Deafen or the end of this (which leaves no sink behind
    // that points at it).
    void Listen();
    void Deafen();
    // Forgets the lines kept so far.
    void Forget();
    // The lines kept of the event `ev`, in order.
    std::vector<nlohmann::ordered_json> Traced(const std::string& ev) const;
    // How many lines kept of the event `ev` have the text `value` under `key`.
    long Count(const std::string& ev, const std::string& key, const std::string& value) const;
    // The lines kept of the event `ev` that have `required`, each as the texts under `keys` that
    // it has, separated by spaces: {"kind", "op"} gives "banner loaded".
    std::vector<std::string> Rows(const std::string& ev, const std::string& required,
                                  const std::vector<std::string>& keys) const;

    std::vector<nlohmann::ordered_json> trace;

private:
    std::string only_;
    bool listening_ = false;
};

}  // namespace platform::test
