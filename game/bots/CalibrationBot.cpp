#include "game/bots/CalibrationBot.h"

#include <cstdio>
#include <string>

#include "game/settings/OffsetControls.h"
#include "game/shared/Offsets.h"
#include "platform/core/Pointer.h"
#include "platform/core/PressInstant.h"
#include "platform/runtime/RunOptions.h"

void CalibrationBot::Start() {
    if (!platform::RunOptions().autoplay) enabled(false);
    if (const auto delay = platform::RunOptions().botLatency) latency = static_cast<float>(*delay);
}

void CalibrationBot::Update() {
    CalibrationPanel& panel = *calibration;
    if (panel.underWay()) {
        tap();
        return;
    }
    if (const std::optional<int> ms = panel.resultMs()) {
        if (platform::GameObject* button = bot_.PressWhenReady(accept.get(), reactionTime)) {
            report(*ms);
            platform::Pointer::Click(*button);
        }
        return;
    }
    if (step_ >= steps.size()) return;
    if (platform::GameObject* button = bot_.PressWhenReady(steps[step_].get(), reactionTime)) {
        ++step_;
        tapped_ = 0;
        platform::Pointer::Click(*button);
    }
}

// One press of the pad for every beat whose delayed tap is due by now.
void CalibrationBot::tap() {
    const Calibration& run = *calibration->run();
    while (tapped_ < Calibration::kBeats && run.beat(tapped_) + latency <= CalibrationPanel::Now()) {
        // The press happened when the bot meant it to, however late in the frame it is delivered.
        const platform::PressInstant at(run.beat(tapped_) + latency);
        ++tapped_;
        platform::PointerEvent event{{}, 0, pad.get()};
        platform::Pointer::Down(*pad, event);
        platform::Pointer::Up(*pad, event);
    }
}

// What the accepted result becomes: the picture's is what its taps lag beyond the input offset.
void CalibrationBot::report(int resultMs) const {
    const bool sound = calibration->mode() == CalibrationPanel::Mode::Sound;
    const int offset = sound ? resultMs : resultMs - Offsets::InputMs();
    std::printf("autoplay: calibrated the %s to %s\n", sound ? "sound" : "picture",
                OffsetControls::Describe(offset).c_str());
    std::fflush(stdout);
}
