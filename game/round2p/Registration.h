#pragma once
// Makes the two-player round's controller, notes and screens known by name.

void RegisterRound2pTypes();
