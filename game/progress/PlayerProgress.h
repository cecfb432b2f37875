#pragma once
// The player's progress, kept in one record of the store ("(PlayerProgress)" + the storage
// settings' extension): totals of every run, the bests of each song in each mode, the timing
// of the last judged taps and a short history of runs. The history is bounded, so the record
// stays small however long the game is played. Members a newer build wrote are kept as they
// were; a record that does not read as progress is set aside by the store and play starts over.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Tovi/storage/Serializable.h"

class PlayerProgress : public Tovi::Serializable<PlayerProgress> {
public:
    static constexpr std::string_view storageName = "PlayerProgress";
    static constexpr std::size_t kTaps = 500;   // judged taps' timings kept
    static constexpr std::size_t kRuns = 100;   // runs kept in the history
    static constexpr std::size_t kBests = 4096;  // songs and modes with a best
    // Larger stored text is not read: a record of the bounds above is a few tens of KB.
    static constexpr std::size_t kMaxText = std::size_t{1} << 20;

    // One song in one mode ("1p", "2p"); `song` is a shipped song's id, or "own:" + the file's
    // name + ":" + its length in bytes for the player's own.
    struct Best {
        std::string song, mode, title;
        int runs = 0;
        int week = 0;     // the best week reached (as the end screen numbers it)
        int notes = 0;    // most notes passed in one run (both players together in "2p")
        int streak = 0;   // longest streak of passes without a miss
        int wins1 = 0;    // two players: rounds won by each side
        int wins2 = 0;
        std::string unknown;  // members of a newer build, as compact JSON
    };
    struct Run {
        std::string song, mode;
        int week = 0, weeksPassed = 0, notes = 0, perfect = 0, good = 0, miss = 0, streak = 0;
        int winner = 0;  // two players: 1 or 2
        float meanMs = 0, spreadMs = 0;
        double seconds = 0;
    };

    int runs = 0;
    long long notesPassed = 0;
    double secondsPlayed = 0;
    // The windows of the week most recently played, in ms either side of the crossing.
    float goodMs = 0, perfectMs = 0;
    std::vector<Best> bests;
    std::deque<float> taps;  // ms, negative early; the oldest first
    std::deque<Run> history;  // the oldest first
    std::string unknown;      // members of a newer build, as compact JSON

    const Best* FindBest(std::string_view song, std::string_view mode) const;
    Best& BestOf(std::string_view song, std::string_view mode);
    // Keeps the newest kTaps taps and kRuns runs.
    void Trim();
};

// What a song entry shows: "Best: week 7" (one player), "Wins: 3 - 2" (two players), or
// nothing before the song's first run in that mode.
std::string BestText(const PlayerProgress& progress, std::string_view song, std::string_view mode);
// The key of a player's own song: its file's name and length, not its folder.
std::string OwnSongKey(const std::string& fileName, unsigned long long bytes);

// The record's own text (PlayerProgressJson.cpp), in place of the generic field list.
template <>
std::string Tovi::RecordJson<PlayerProgress>::Text(const PlayerProgress& progress);
template <>
void Tovi::RecordJson<PlayerProgress>::Read(std::string_view text, PlayerProgress& progress);
