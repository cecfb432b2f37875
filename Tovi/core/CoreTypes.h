#pragma once
// Makes the framework's own configuration assets known, so that their files can be read.

namespace Tovi {

void RegisterCoreTypes();

}  // namespace Tovi
