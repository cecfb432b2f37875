#pragma once
// The single-player round's screens and panels (see RoundScreens), with the miss bar, the
// next-week card's hint and the end screen's line on the week a lost run reached.
#include "game/progress/RunResults.h"
#include "game/shared/LiveAs.h"
#include "game/shared/RoundScreens.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIControllerLumbra : public RoundScreens {
public:
    static inline const LiveAs<UIControllerLumbra, RoundScreens> Instance{};

    platform::Ref<platform::Slider> noteMiss;
    // Optional labels that say what happened: the next-week card's hint (faster, or back to the
    // first week after the last) and the week a lost run reached.
    platform::Ref<platform::Text> nextWeekHint;
    platform::Ref<platform::Text> weekReachedText;
    // The end screen's results of the run: its grades, streak and timing, and "New best!".
    platform::Ref<platform::Text> perfect, good, miss, streak, timing;
    platform::Ref<platform::GameObject> newBest;

    static auto fieldList() {
        using namespace platform::reflect;
        using U = UIControllerLumbra;
        return fields(RoundScreens::fieldList(), field("noteMiss", &U::noteMiss),
                      field("nextWeekHint", &U::nextWeekHint), field("weekReachedText", &U::weekReachedText),
                      field("perfect", &U::perfect), field("good", &U::good), field("miss", &U::miss),
                      field("streak", &U::streak), field("timing", &U::timing), field("newBest", &U::newBest));
    }

    void ShowNextWeek() override;
    // The end screen's line for a run lost in `week` (numbered as the week label numbers it).
    void ShowWeekReached(int week);
    // The end screen's results panel for the run of player one; `beaten` shows "New best!".
    void ShowResults(const PlayerRun& run, bool beaten);
};
