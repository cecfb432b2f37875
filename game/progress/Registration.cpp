/*
 * Registers the progress screen's component class under the string "ProgressScreen".
 */
#include "game/progress/Registration.h"

#include "game/progress/ProgressScreen.h"
#include "platform/reflect/Register.h"

void RegisterProgressTypes() {
    platform::reflect::RegisterComponent<ProgressScreen>("ProgressScreen");
}
