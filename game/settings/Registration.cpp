/*
 * Registers each settings component under a string that scene data uses as its "type", as in the
 * example in LaneKeyBindings.h; if a class is renamed, its string must stay as the scenes have it.
 */
#include "game/settings/Registration.h"

#include "game/settings/CalibrationPad.h"
#include "game/settings/CalibrationPanel.h"
#include "game/settings/KeyControls.h"
#include "game/settings/LaneKeyBindings.h"
#include "game/settings/OffsetControls.h"
#include "platform/reflect/Register.h"

void RegisterSettingsTypes() {
    platform::reflect::RegisterComponent<CalibrationPad>("CalibrationPad");
    platform::reflect::RegisterComponent<CalibrationPanel>("CalibrationPanel");
    platform::reflect::RegisterComponent<KeyControls>("KeyControls");
    platform::reflect::RegisterComponent<LaneKeyBindings>("LaneKeyBindings");
    platform::reflect::RegisterComponent<OffsetControls>("OffsetControls");
}
