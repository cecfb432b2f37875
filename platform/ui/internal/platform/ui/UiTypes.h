#pragma once
// Makes the user interface's components known by name for scene files.

namespace platform {

void RegisterUiTypes();

}  // namespace platform
