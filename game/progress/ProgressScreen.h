#pragma once
// The progress screen: the totals of every run, the bests of each song, and the timing of the
// last judged taps as a histogram from 200 ms early to 200 ms late, with the Good and Perfect
// windows of the week last played marked on it. When the taps are more than 15 ms early or
// late on average, a line suggests calibrating on the settings screen. Filled once, from the
// player's progress, when the screen starts.
#include <vector>

#include "game/progress/PlayerProgress.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ProgressScreen : public platform::Behaviour {
public:
    static constexpr float kRangeMs = 200;       // either side of the crossing
    static constexpr float kBinMs = 10;          // one bar's width
    static constexpr float kCalibrateMs = 15;    // a mean further off suggests calibrating
    static constexpr int kBestLines = 10;

    platform::Ref<platform::Text> totals, bests, summary, calibrationHint;
    // The bars, early to late, each growing up from its bottom edge to at most `barHeight`.
    std::vector<platform::Ref<platform::RectTransform>> bars;
    float barHeight = 180;
    // The windows' edges, placed along the histogram one canvas unit per millisecond.
    platform::Ref<platform::RectTransform> goodEarly, goodLate, perfectEarly, perfectLate;

    static auto fieldList() {
        using namespace platform::reflect;
        using P = ProgressScreen;
        return fields(field("totals", &P::totals), field("bests", &P::bests), field("summary", &P::summary),
                      field("calibrationHint", &P::calibrationHint), field("bars", &P::bars),
                      field("barHeight", &P::barHeight), field("goodEarly", &P::goodEarly),
                      field("goodLate", &P::goodLate), field("perfectEarly", &P::perfectEarly),
                      field("perfectLate", &P::perfectLate));
    }

    void Start() override;
    // Fills the screen from `progress`.
    void Show(const PlayerProgress& progress);

    // How many taps fall in each bar; taps beyond the range count in the outermost bars.
    static std::vector<int> Histogram(const PlayerProgress& progress, int bins);
    // "Runs: 12   Notes passed: 340   Time played: 12:30".
    static std::string TotalsText(const PlayerProgress& progress);
    // One line per best, the most played first.
    static std::string BestsText(const PlayerProgress& progress);

private:
    void placeMarker(platform::Ref<platform::RectTransform> marker, float ms);
};
