/*
 * Passes a press to the panel while the button is interactable and a panel is set.
 */
#include "game/settings/CalibrationPad.h"

#include "platform/core/PressInstant.h"

void CalibrationPad::OnPointerDown(platform::PointerEvent& event) {
    platform::Button::OnPointerDown(event);
    if (interactable() && calibration) calibration->Tap(platform::PressInstant::Current());
}
