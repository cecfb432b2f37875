#pragma once
// Makes the engine test bench's components known by name.

void RegisterDemoTypes();
