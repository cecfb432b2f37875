// The lumbra executable.
#include "game/Registration.h"
#include "platform/runtime/Application.h"

// Passes the arguments, content directory and RegisterGameTypes to platform::RunMain and returns
// its result.
int main(int argc, char** argv) { return platform::RunMain(argc, argv, LUMBRA_CONTENT_DIR, RegisterGameTypes); }
