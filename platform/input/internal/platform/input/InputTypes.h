#pragma once
// Makes the input components known by name for scene files.

namespace platform {

void RegisterInputTypes();

}  // namespace platform
