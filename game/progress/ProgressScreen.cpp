/*
 * Shows the player's progress once, when the screen starts: totals, the most played songs, a
 * histogram of tap timings and a hint to calibrate. Show fills each part from a single
 * PlayerProgress, and the static text and histogram methods depend on nothing else. Parts that are
 * not wired up are skipped. The taps are also copied into a PlayerRun, so that the mean and the
 * summary use the same calculation as a run's results.
 */
#include "game/progress/ProgressScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/progress/RunResults.h"

namespace {

std::string clock(double seconds) {
    // Rounding to whole seconds comes before the split, so 59.6 gives 1:00 and not 0:60. A time of
    // 3725 s gives 1:02:05, and a negative one 0:00.
    const long total = std::lround(std::max(seconds, 0.0));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

PlayerRun tapsOf(const PlayerProgress& progress) {
    PlayerRun taps;
    taps.timings.assign(progress.taps.begin(), progress.taps.end());
    return taps;
}

}  // namespace

void ProgressScreen::Start() {
    Show(PlayerProgress::instance());
}

std::vector<int> ProgressScreen::Histogram(const PlayerProgress& progress, int bins) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(bins, 0)), 0);
    if (counts.empty()) return counts;
    // The bins share the span from -kRangeMs to kRangeMs. Were the range 100 with 20 bins, each
    // would be 10 ms wide and a tap of -35 would fall in bin 6, as 65 / 10 is 6.5.
    const float width = 2 * kRangeMs / static_cast<float>(bins);
    for (const float tap : progress.taps) {
        const int bin = static_cast<int>(std::floor((tap + kRangeMs) / width));
        // Taps beyond the range count in the first or last bin, so the counts add up to the number
        // of taps.
        ++counts[static_cast<std::size_t>(std::clamp(bin, 0, bins - 1))];
    }
    return counts;
}

std::string ProgressScreen::TotalsText(const PlayerProgress& progress) {
    return "Runs: " + std::to_string(progress.runs) + "    Notes passed: " + std::to_string(progress.notesPassed) +
           "    Time played: " + clock(progress.secondsPlayed);
}

std::string ProgressScreen::BestsText(const PlayerProgress& progress) {
    std::vector<const PlayerProgress::Best*> played;
    for (const PlayerProgress::Best& best : progress.bests)
        if (best.runs > 0) played.push_back(&best);
    if (played.empty()) return "No runs yet: pick a song and play!";
    // Most played first; entries with equal run counts keep their stored order.
    std::stable_sort(played.begin(), played.end(),
                     [](const auto* a, const auto* b) { return a->runs > b->runs; });
    std::string text;
    for (std::size_t i = 0; i < played.size() && i < static_cast<std::size_t>(kBestLines); ++i) {
        const PlayerProgress::Best& best = *played[i];
        // Without a title the song's key is shown.
        const std::string title = best.title.empty() ? best.song : best.title;
        if (!text.empty()) text += "\n";
        if (best.mode == "2p")
            text += title + " (two players): wins " + std::to_string(best.wins1) + " - " + std::to_string(best.wins2) +
                    ", streak " + std::to_string(best.streak);
        else
            text += title + ": week " + std::to_string(best.week) + ", " + std::to_string(best.notes) +
                    " notes, streak " + std::to_string(best.streak);
    }
    if (played.size() > static_cast<std::size_t>(kBestLines))
        text += "\nand " + std::to_string(played.size() - kBestLines) + " more";
    return text;
}

void ProgressScreen::Show(const PlayerProgress& progress) {
    if (totals) totals->text(TotalsText(progress));
    if (bests) bests->text(BestsText(progress));
    // One bin for each bar, wired up or not, so a missing bar leaves a gap and does not shift the
    // others.
    const std::vector<int> counts = Histogram(progress, static_cast<int>(bars.size()));
    const int most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        // The fullest bin gets barHeight and the rest are in proportion: with a height of 50 and a
        // top count of 10, a count of 4 gives 20. With no taps the bars are flat, which also
        // avoids dividing by zero.
        const float height = most > 0 ? barHeight * static_cast<float>(counts[i]) / static_cast<float>(most) : 0;
        bars[i]->sizeDelta({bars[i]->sizeDelta().x, height});
    }
    placeMarker(goodEarly, -progress.goodMs);
    placeMarker(goodLate, progress.goodMs);
    placeMarker(perfectEarly, -progress.perfectMs);
    placeMarker(perfectLate, progress.perfectMs);

    const PlayerRun taps = tapsOf(progress);
    if (summary)
        summary->text(taps.timings.empty() ? "No taps judged yet"
                                           : TimingText(taps) + " over the last " +
                                                 std::to_string(taps.timings.size()) + " taps");
    const float mean = taps.meanMs();
    // The hint needs at least one tap and a mean further from zero than kCalibrateMs, on either
    // side.
    const bool off = !taps.timings.empty() && std::fabs(mean) > kCalibrateMs;
    if (calibrationHint) {
        calibrationHint->gameObject().SetActive(off);
        if (off)
            calibrationHint->text("You tap " + std::to_string(std::lround(std::fabs(mean))) + " ms " +
                                  (mean < 0 ? "early" : "late") + " on average: calibrate on the Settings screen");
    }
}

void ProgressScreen::placeMarker(platform::Ref<platform::RectTransform> marker, float ms) {
    if (!marker) return;
    // The windows are 0 until a week has been played, and their markers stay hidden until then.
    marker->gameObject().SetActive(ms != 0);
    const platform::Vec2 at = marker->anchoredPosition();
    // One layout unit stands for one millisecond, so the bars' area has to span the same range for
    // the markers to line up. A window wider than the range puts its marker at the edge.
    marker->anchoredPosition({std::clamp(ms, -kRangeMs, kRangeMs), at.y});
}
