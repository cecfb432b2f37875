#pragma once
// Lines that the engine shows for one frame when debug drawing is on (every 2D ray cast, for
// one), in world units. Debug drawing is on when the engine has this module: the render step
// draws its lines and the end of the frame forgets them, so a line made after the render step
// of a frame is never shown.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform {

struct DebugLine {
    Vec2 from;
    Vec2 to;
    Color color;
};

class DebugDraw : public EngineModule {
public:
    void Add(DebugLine line) { lines_.push_back(line); }
    const std::vector<DebugLine>& lines() const { return lines_; }

    void EndFrame() override { lines_.clear(); }

private:
    std::vector<DebugLine> lines_;
};

}  // namespace platform
