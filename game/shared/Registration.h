#pragma once
// Makes the components both rounds place in their scenes known by name.

void RegisterSharedTypes();
