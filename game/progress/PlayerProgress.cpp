/*
 * Finds and bounds the record's per-song bests, and makes the texts and keys that go with them. A
 * best is identified by song and mode together, so one song can have an entry for each mode. Both
 * BestOf and Trim drop entries from the front, where the earliest added ones are.
 */
#include "game/progress/PlayerProgress.h"

#include <algorithm>

const PlayerProgress::Best* PlayerProgress::FindBest(std::string_view song, std::string_view mode) const {
    const auto found = std::find_if(bests.begin(), bests.end(),
                                    [&](const Best& best) { return best.song == song && best.mode == mode; });
    return found == bests.end() ? nullptr : &*found;
}

PlayerProgress::Best& PlayerProgress::BestOf(std::string_view song, std::string_view mode) {
    // The cast is sound because this method is not const, so the entry found belongs to a
    // modifiable object.
    if (const Best* found = FindBest(song, mode)) return const_cast<Best&>(*found);
    // Makes room before adding, so the list never grows past kBests here. The returned reference
    // holds only until bests next changes.
    if (bests.size() >= kBests) bests.erase(bests.begin());
    Best& best = bests.emplace_back();
    best.song = song;
    best.mode = mode;
    return best;
}

void PlayerProgress::Trim() {
    while (taps.size() > kTaps) taps.pop_front();
    while (history.size() > kRuns) history.pop_front();
    if (bests.size() > kBests) bests.erase(bests.begin(), bests.end() - static_cast<long>(kBests));
}

std::string BestText(const PlayerProgress& progress, std::string_view song, std::string_view mode) {
    const PlayerProgress::Best* best = progress.FindBest(song, mode);
    if (!best || best->runs == 0) return "";
    if (mode == "2p") return "Wins: " + std::to_string(best->wins1) + " - " + std::to_string(best->wins2);
    return "Best: week " + std::to_string(best->week);
}

std::string OwnSongKey(const std::string& fileName, unsigned long long bytes) {
    return "own:" + fileName + ":" + std::to_string(bytes);
}
