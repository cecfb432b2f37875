#include "game/demo/PlaybackBar.h"

#include <cmath>
#include <string>

namespace {

std::string minutesAndSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace

// Whole seconds only, so that the bar and its label change (and are traced) once a second.
void PlaybackBar::Update() {
    const auto& clip = music->clip();
    const float length = clip ? std::floor(static_cast<float>(clip->length())) : 0;
    const float played = std::floor(music->time());
    progress->maxValue(length);
    progress->value(played);
    timeText->text(minutesAndSeconds(played) + " / " + minutesAndSeconds(length));
}
