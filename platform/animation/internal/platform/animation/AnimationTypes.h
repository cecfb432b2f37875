#pragma once
// Makes the Animator known to scene files by name.

namespace platform {

void RegisterAnimationTypes();

}  // namespace platform
