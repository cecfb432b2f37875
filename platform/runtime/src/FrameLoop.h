#pragma once
// The frame loop of a run: `frame` runs once a frame until it returns false, then `finish` runs.
// Frames come as the display paces them (vsync, or the browser's animation frames), or at most
// `cap` a second when one is given.
//
// The desktop loops on the calling thread and returns when the run is over. A browser page must
// give the browser its thread back between frames: there each frame is a callback of the page,
// RunFrames returns at once and the loop goes on after it, so both callbacks must own what they
// use. A frame that throws there ends the loop with the error line the desktop prints.
#include <functional>
#include <optional>

namespace platform {

void RunFrames(std::optional<double> cap, std::function<bool()> frame, std::function<void()> finish);

}  // namespace platform
