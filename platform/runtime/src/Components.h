#pragma once
// Makes the engine's own component and asset types known by name for scene files.

namespace platform {

void RegisterComponents();

}  // namespace platform
