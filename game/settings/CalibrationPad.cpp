#include "game/settings/CalibrationPad.h"

void CalibrationPad::OnPointerDown(platform::PointerEvent& event) {
    platform::Button::OnPointerDown(event);
    if (interactable() && calibration) calibration->Tap(CalibrationPanel::Now());
}
