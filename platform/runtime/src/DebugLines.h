#pragma once
// Shows the frame's debug lines (every 2D ray cast) over the world, through the main camera.
#include "platform/core/Engine.h"
#include "platform/physics2d/DebugDraw.h"
#include "platform/render/RenderModule.h"

namespace platform {

class DebugLines : public EngineModule {
public:
    DebugLines(DebugDraw& lines, RenderModule& render) : lines_(lines), render_(render) {}
    void Render() override;

private:
    DebugDraw& lines_;
    RenderModule& render_;
};

}  // namespace platform
