#include "game/Registration.h"

void RegisterGameTypes() {}
