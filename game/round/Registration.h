#pragma once
// Makes the single-player round's controller, note and screens known by name.

void RegisterRoundTypes();
