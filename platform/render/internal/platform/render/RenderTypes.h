#pragma once
// Makes the render components and the material asset known by name for scene and resource files.

namespace platform {

void RegisterRenderTypes();

}  // namespace platform
