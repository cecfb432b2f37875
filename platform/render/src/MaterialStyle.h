#pragma once
// The image style a renderer's material asks for: its colour times the renderer's tint, and a
// horizontal fill when the material has the "_Horizontal" property.
#include "platform/render/ImageStyle.h"
#include "platform/render/Material.h"

namespace platform {

ImageStyle MaterialStyle(const Material* material, Color tint);

}  // namespace platform
