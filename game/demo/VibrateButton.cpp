/*
 * Passes the configured duration to the vibration helper on each call.
 */
#include "game/demo/VibrateButton.h"

#include "Tovi/util/Vibration.h"

void VibrateButton::Vibrate() {
    Vibration::Vibrate(milliseconds);
}
