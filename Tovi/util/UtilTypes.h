#pragma once
// Makes the framework's utility components known by name for scene files.

namespace Tovi {

void RegisterUtilTypes();

}  // namespace Tovi
