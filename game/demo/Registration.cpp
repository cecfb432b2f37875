/*
 * Registers the demo's twelve components with the reflection layer in one call. The full class
 * headers are included because each type is passed as a template argument.
 */
#include "game/demo/Registration.h"

#include "game/demo/AspectLabel.h"
#include "game/demo/FlipBookBench.h"
#include "game/demo/Floater.h"
#include "game/demo/HealthBench.h"
#include "game/demo/HoldMeter.h"
#include "game/demo/Oscillator.h"
#include "game/demo/PlaybackBar.h"
#include "game/demo/PoolBench.h"
#include "game/demo/RayProbe.h"
#include "game/demo/SoundPlayer.h"
#include "game/demo/Spinner.h"
#include "game/demo/VibrateButton.h"
#include "platform/reflect/Register.h"

void RegisterDemoTypes() {
    // The string is written separately from the type, so renaming a class leaves its registered
    // name as it was until the string is changed too. A new demo component needs both its include
    // above and a line here before it can be found by name.
    platform::reflect::RegisterComponent<AspectLabel>("AspectLabel");
    platform::reflect::RegisterComponent<FlipBookBench>("FlipBookBench");
    platform::reflect::RegisterComponent<Floater>("Floater");
    platform::reflect::RegisterComponent<HealthBench>("HealthBench");
    platform::reflect::RegisterComponent<HoldMeter>("HoldMeter");
    platform::reflect::RegisterComponent<Oscillator>("Oscillator");
    platform::reflect::RegisterComponent<PlaybackBar>("PlaybackBar");
    platform::reflect::RegisterComponent<PoolBench>("PoolBench");
    platform::reflect::RegisterComponent<RayProbe>("RayProbe");
    platform::reflect::RegisterComponent<SoundPlayer>("SoundPlayer");
    platform::reflect::RegisterComponent<Spinner>("Spinner");
    platform::reflect::RegisterComponent<VibrateButton>("VibrateButton");
}
