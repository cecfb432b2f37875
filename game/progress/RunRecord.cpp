/*
 * Folds one finished run into a player's progress. AddRun first compares the run with the stored
 * best of its song and mode, then raises that best, the totals, the tap timings and the history.
 * RecordRun applies AddRun to the shared progress instance and then asks for a save.
 */
#include "game/progress/RunRecord.h"

#include <algorithm>

bool AddRun(PlayerProgress& progress, const FinishedRun& run) {
    const RunResults& results = run.results;
    const PlayerRun& one = results.players[0];
    const PlayerRun& two = results.players[1];
    const bool twoPlayers = run.mode == "2p";
    const int notes = one.passes() + (twoPlayers ? two.passes() : 0);
    const int streak = std::max(one.longestStreak, twoPlayers ? two.longestStreak : 0);

    PlayerProgress::Best& best = progress.BestOf(run.song, run.mode);
    // Decided before `best` is changed below, since the updates would hide the difference. A first
    // run has best.runs at 0 and so never counts as beating anything. Ties don't count either:
    // against 40 notes and a streak of 12, a run with 40 and 13 wins by its streak.
    const bool beaten = best.runs > 0 && ((!twoPlayers && results.weekReached > best.week) ||
                                          notes > best.notes || streak > best.streak);
    ++best.runs;
    if (!run.title.empty()) best.title = run.title;
    best.week = std::max(best.week, results.weekReached);
    best.notes = std::max(best.notes, notes);
    best.streak = std::max(best.streak, streak);
    if (run.winner == 1) ++best.wins1;
    if (run.winner == 2) ++best.wins2;

    ++progress.runs;
    progress.notesPassed += notes;
    progress.secondsPlayed += results.secondsPlayed;
    progress.goodMs = run.goodMs;
    progress.perfectMs = run.perfectMs;
    for (const PlayerRun* player : {&one, &two})
        progress.taps.insert(progress.taps.end(), player->timings.begin(), player->timings.end());

    PlayerProgress::Run entry;
    entry.song = run.song;
    entry.mode = run.mode;
    entry.week = results.weekReached;
    entry.weeksPassed = results.weeksPassed;
    entry.notes = notes;
    // Grades, streak and timing in the entry are player one's alone, while `notes` above sums both
    // players in "2p".
    entry.perfect = one.perfect;
    entry.good = one.good;
    entry.miss = one.miss;
    entry.streak = one.longestStreak;
    entry.winner = run.winner;
    entry.meanMs = one.meanMs();
    entry.spreadMs = one.spreadMs();
    entry.seconds = results.secondsPlayed;
    progress.history.push_back(std::move(entry));
    progress.Trim();
    return beaten;
}

bool RecordRun(const FinishedRun& run) {
    PlayerProgress& progress = PlayerProgress::instance();
    const bool beaten = AddRun(progress, run);
    PlayerProgress::SaveSoon();
    return beaten;
}
