#pragma once
// The end screens' lines on one player's run: "Perfect: 12", "Good: 3", "Miss: 1", "Streak: 9"
// and its timing (see TimingText); each label is optional.
#include "game/progress/RunResults.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

void ShowRunResults(const PlayerRun& run, const platform::Ref<platform::Text>& perfect,
                    const platform::Ref<platform::Text>& good, const platform::Ref<platform::Text>& miss,
                    const platform::Ref<platform::Text>& streak, const platform::Ref<platform::Text>& timing);
