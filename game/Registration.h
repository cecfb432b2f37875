#pragma once
// Makes the game's and the framework's component and asset types known by name.

void RegisterGameTypes();
