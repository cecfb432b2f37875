#pragma once
// Makes the song lists, the boot loader and the scene buttons known by name.

void RegisterFlowTypes();
