/*
 * Registers the practice controller and its screens as components, each under its class name, for
 * lookup by that string.
 */
#include "game/practice/Registration.h"

#include "game/practice/GameControllerPractice.h"
#include "game/practice/UIControllerPractice.h"
#include "platform/reflect/Register.h"

void RegisterPracticeTypes() {
    platform::reflect::RegisterComponent<GameControllerPractice>("GameControllerPractice");
    platform::reflect::RegisterComponent<UIControllerPractice>("UIControllerPractice");
}
