// The progress record's stored text. Every value is checked as it is read: a record that is not
// what this build or a newer one writes (a wrong type, a count below zero, a timing that is not
// a number of milliseconds, a text far too long) stops the read with the member's name, and
// the store sets the file aside. Members this build does not know are kept for the next write.
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "Tovi/storage/RecordJson.h"
#include "game/progress/PlayerProgress.h"

using nlohmann::json;

namespace {

// Limits on what a stored record may hold; one value beyond them fails the whole read. kMaxCount
// fits a 32-bit int, so readCount can narrow to an int field without loss.
constexpr long long kMaxCount = 1'000'000'000;
constexpr double kMaxSeconds = 1e12;
constexpr double kMaxTimingMs = 10'000;
constexpr std::size_t kMaxName = 4096;

// Ends the read by throwing, with the member's path first, as in "bests[3].week: not a whole
// number". Nothing here catches it, so it reaches the caller of Read.
[[noreturn]] void fault(const std::string& member, const std::string& what) {
    throw std::runtime_error(member + ": " + what);
}

// Null means the member is absent. A member stored as JSON null is found, and then fails the
// reader's type check. The pointer leads into `object` and must not outlive it.
const json* member(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// An absent member leaves `value` at its default, so a record written before the member existed
// still reads. The same holds for readReal and readText.
template <class Int>
void readCount(const json& object, const char* name, Int& value, const std::string& where) {
    const json* found = member(object, name);
    if (!found) return;
    // A number written with a fraction part is refused even when it is whole: 5 passes, 5.0 does
    // not.
    if (!found->is_number_integer()) fault(where + name, "not a whole number");
    // A stored number above the signed 64-bit range turns negative here and is refused below:
    // 18446744073709551615 reads as -1.
    const long long read = found->get<long long>();
    if (read < 0 || read > kMaxCount) fault(where + name, std::to_string(read) + " is out of range");
    value = static_cast<Int>(read);
}

template <class Real>
void readReal(const json& object, const char* name, Real& value, double limit, const std::string& where) {
    const json* found = member(object, name);
    if (!found) return;
    // Whole numbers are accepted too, unlike in readCount, which takes nothing else.
    if (!found->is_number()) fault(where + name, "not a number");
    const double read = found->get<double>();
    // The limit holds on both sides of zero, as early timings are negative. The finite check is
    // needed by itself, because a comparison with NaN is false and would let it through.
    if (!std::isfinite(read) || std::fabs(read) > limit) fault(where + name, "out of range");
    value = static_cast<Real>(read);
}

void readText(const json& object, const char* name, std::string& value, const std::string& where) {
    const json* found = member(object, name);
    if (!found) return;
    if (!found->is_string()) fault(where + name, "not a text");
    value = found->get<std::string>();
    // The length is in bytes, so a name in a non-Latin script reaches the limit with fewer
    // characters.
    if (value.size() > kMaxName) fault(where + name, "longer than " + std::to_string(kMaxName) + " bytes");
}

const json& arrayOf(const json& object, const char* name) {
    // Static because the function returns a reference: an absent list has to refer to something
    // that outlives the call.
    static const json empty = json::array();
    const json* found = member(object, name);
    if (!found) return empty;
    if (!found->is_array()) fault(name, "not a list");
    return *found;
}

// The members of `object` that are not among `known`, as compact JSON; empty when there are none.
std::string unknownOf(const json& object, const std::set<std::string>& known) {
    json rest = json::object();
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) rest[key] = value;
    // The empty string stands for no unknown members, and addUnknown relies on that to skip
    // parsing.
    return rest.empty() ? std::string() : rest.dump();
}

void addUnknown(json& object, const std::string& unknown) {
    if (unknown.empty()) return;
    // Expects text made by unknownOf; anything that is not JSON throws here.
    const json rest = json::parse(unknown);
    for (const auto& [key, value] : rest.items())
        if (!object.contains(key)) object[key] = value;
}

// These names have to match what readBest and Text handle. A member read but not listed would also
// be kept as unknown, and one listed but not read would be lost at the next write. The same goes
// for kMembers and Read.
const std::set<std::string> kBestMembers = {"song", "mode", "title", "runs", "week", "notes", "streak", "wins1",
                                            "wins2"};
const std::set<std::string> kMembers = {"runs", "notesPassed", "secondsPlayed", "goodMs", "perfectMs",
                                        "bests", "taps", "history"};

PlayerProgress::Best readBest(const json& entry, std::size_t index) {
    const std::string where = "bests[" + std::to_string(index) + "].";
    // Cuts the trailing dot from the path, giving "bests[3]: not an object".
    if (!entry.is_object()) fault(where.substr(0, where.size() - 1), "not an object");
    PlayerProgress::Best best;
    readText(entry, "song", best.song, where);
    readText(entry, "mode", best.mode, where);
    readText(entry, "title", best.title, where);
    readCount(entry, "runs", best.runs, where);
    readCount(entry, "week", best.week, where);
    readCount(entry, "notes", best.notes, where);
    readCount(entry, "streak", best.streak, where);
    readCount(entry, "wins1", best.wins1, where);
    readCount(entry, "wins2", best.wins2, where);
    // The song is half of the key FindBest looks up, so an entry without one could not be matched
    // to a song.
    if (best.song.empty()) fault(where + "song", "missing");
    best.unknown = unknownOf(entry, kBestMembers);
    return best;
}

// Run has no `unknown` string, so further members of a history entry are not carried into the next
// write.
PlayerProgress::Run readRun(const json& entry, std::size_t index) {
    const std::string where = "history[" + std::to_string(index) + "].";
    if (!entry.is_object()) fault(where.substr(0, where.size() - 1), "not an object");
    PlayerProgress::Run run;
    readText(entry, "song", run.song, where);
    readText(entry, "mode", run.mode, where);
    readCount(entry, "week", run.week, where);
    readCount(entry, "weeksPassed", run.weeksPassed, where);
    readCount(entry, "notes", run.notes, where);
    readCount(entry, "perfect", run.perfect, where);
    readCount(entry, "good", run.good, where);
    readCount(entry, "miss", run.miss, where);
    readCount(entry, "streak", run.streak, where);
    readCount(entry, "winner", run.winner, where);
    readReal(entry, "meanMs", run.meanMs, kMaxTimingMs, where);
    readReal(entry, "spreadMs", run.spreadMs, kMaxTimingMs, where);
    readReal(entry, "seconds", run.seconds, kMaxSeconds, where);
    return run;
}

// Timings in tenths of a millisecond: plenty for a histogram of 10 ms bins, and short.
double tenths(double ms) {
    // Rounding has to happen in double: the float 12.3 widens to about 12.30000019, which would be
    // written with all its digits, while the rounded value is written as 12.3. Halves go away from
    // zero, so early and late taps round alike.
    return std::round(ms * 10) / 10;
}

}  // namespace

template <>
std::string Tovi::RecordJson<PlayerProgress>::Text(const PlayerProgress& progress) {
    json bests = json::array();
    for (const PlayerProgress::Best& best : progress.bests) {
        json entry = {{"song", best.song},     {"mode", best.mode},   {"title", best.title},
                      {"runs", best.runs},     {"week", best.week},   {"notes", best.notes},
                      {"streak", best.streak}, {"wins1", best.wins1}, {"wins2", best.wins2}};
        // Comes after the known members are in place, as addUnknown fills only the names still
        // free.
        addUnknown(entry, best.unknown);
        bests.push_back(std::move(entry));
    }
    json taps = json::array();
    for (const float tap : progress.taps) taps.push_back(tenths(tap));
    json history = json::array();
    for (const PlayerProgress::Run& run : progress.history)
        history.push_back({{"song", run.song},
                           {"mode", run.mode},
                           {"week", run.week},
                           {"weeksPassed", run.weeksPassed},
                           {"notes", run.notes},
                           {"perfect", run.perfect},
                           {"good", run.good},
                           {"miss", run.miss},
                           {"streak", run.streak},
                           {"winner", run.winner},
                           {"meanMs", tenths(run.meanMs)},
                           {"spreadMs", tenths(run.spreadMs)},
                           {"seconds", std::round(run.seconds * 100) / 100}});
    // Seconds are kept to hundredths, here and in the history: 83.456 is stored as 83.46.
    json record = {{"runs", progress.runs},
                   {"notesPassed", progress.notesPassed},
                   {"secondsPlayed", std::round(progress.secondsPlayed * 100) / 100},
                   {"goodMs", tenths(progress.goodMs)},
                   {"perfectMs", tenths(progress.perfectMs)},
                   {"bests", std::move(bests)},
                   {"taps", std::move(taps)},
                   {"history", std::move(history)}};
    addUnknown(record, progress.unknown);
    // The -1 puts the record on one line without indentation. With `replace`, bytes that are not
    // valid UTF-8, as a file name may hold, become replacement characters; the default handler
    // would throw and the record would not be written.
    return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

template <>
void Tovi::RecordJson<PlayerProgress>::Read(std::string_view text, PlayerProgress& progress) {
    // Checked before parsing, so that an oversized text costs neither the time nor the memory of a
    // parse.
    if (text.size() > PlayerProgress::kMaxText)
        throw std::runtime_error("the progress record holds " + std::to_string(text.size()) +
                                 " bytes, more than the " + std::to_string(PlayerProgress::kMaxText) +
                                 " it may");
    const json record = ParseRecord(text);
    if (!record.is_object()) throw std::runtime_error("the record is not a JSON object");
    // Everything is read into a fresh object, so a fault halfway leaves the caller's progress as
    // it was.
    PlayerProgress read;
    readCount(record, "runs", read.runs, "");
    readCount(record, "notesPassed", read.notesPassed, "");
    readReal(record, "secondsPlayed", read.secondsPlayed, kMaxSeconds, "");
    readReal(record, "goodMs", read.goodMs, kMaxTimingMs, "");
    readReal(record, "perfectMs", read.perfectMs, kMaxTimingMs, "");
    const json& bests = arrayOf(record, "bests");
    for (std::size_t i = 0; i < bests.size(); ++i) read.bests.push_back(readBest(bests[i], i));
    const json& taps = arrayOf(record, "taps");
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (!taps[i].is_number()) fault("taps[" + std::to_string(i) + "]", "not a number");
        const double tap = taps[i].get<double>();
        // List elements have no name for readReal to look up, so its checks are repeated here with
        // the index in the message.
        if (!std::isfinite(tap) || std::fabs(tap) > kMaxTimingMs)
            fault("taps[" + std::to_string(i) + "]", "out of range");
        read.taps.push_back(static_cast<float>(tap));
    }
    const json& history = arrayOf(record, "history");
    for (std::size_t i = 0; i < history.size(); ++i) read.history.push_back(readRun(history[i], i));
    read.unknown = unknownOf(record, kMembers);
    // The lists are read in full first; this cuts them to this build's bounds, keeping the newest
    // entries.
    read.Trim();
    // The assignment below replaces the whole object, so its path is carried over first.
    read.path(progress.path());
    progress = std::move(read);
}
