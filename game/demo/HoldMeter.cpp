/*
 * Adds up frame time between calls to Empty and redraws after each change.
 */
#include "game/demo/HoldMeter.h"

#include <cstdio>

#include "platform/core/Time.h"

void HoldMeter::Fill() {
    held_ += platform::Time::deltaTime();
    show();
}

void HoldMeter::Empty() {
    held_ = 0;
    show();
}

void HoldMeter::show() {
    // held_ is not capped, so the label counts on past secondsToFill.
    meter->fillAmount(held_ / secondsToFill);
    if (!heldText) return;
    char label[32];
    std::snprintf(label, sizeof label, "held %.1f s", held_);
    heldText->text(label);
}
