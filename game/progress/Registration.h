#pragma once
// Makes the progress screen known by name.

void RegisterProgressTypes();
