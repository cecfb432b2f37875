#pragma once
// Makes the settings scene's calibration, offset and key controls known by name.

void RegisterSettingsTypes();
