#pragma once
// The --frame-times log: one line for each presented frame, written as the frame ends, for
// checking that a windowed run never drops a frame (scripts/frame-check reads it):
//
//     <frame> <seconds since the first frame began> <ms since the previous present>
//     <ms of the frame> <ms of the frame's work> <seconds on the monotonic clock at the present>
//
// The third figure is what the player sees (the vsync interval when nothing is late); the fourth
// is the frame from its start to the end of its present, the fifth up to the present, without the
// wait for vsync. The sixth is when the present returned on the system's monotonic clock
// (CLOCK_MONOTONIC on Linux), so another process can time its start to the first frame shown.
// A frame's work counts from the start of its first module's frame (FrameStart), so the modules'
// own frame starts, texture uploads among them, are in it.
//
// A window rests while nothing it shows changes: such a frame is not presented, and logs a comment
// line instead (readers that skip lines starting with '#' see only presented frames):
//
//     # rested <frame> <seconds since the first frame began> <ms of the frame's work>
//
// The present after rested frames then gives, as its third figure, the time since the last
// present, rest included. Add it after the render module, and FrameStart before every module.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/RenderModule.h"

namespace platform {

class FrameTimes : public EngineModule {
public:
    // Null when the file cannot be written.
    static std::unique_ptr<FrameTimes> Open(const std::string& path);
    // The frames it logs: those `render` presents.
    void Follow(Engine& engine, RenderModule& render);
    ~FrameTimes() override;
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // The module that marks each frame's start.
    std::shared_ptr<EngineModule> FrameStart();

    void EndFrame() override;

private:
    using Clock = std::chrono::steady_clock;
    explicit FrameTimes(std::FILE* file) : file_(file) {}
    void started();

    std::FILE* file_;
    Engine* engine_ = nullptr;
    RenderModule* render_ = nullptr;
    std::optional<Clock::time_point> first_;
    Clock::time_point frameStart_;
    std::optional<Clock::time_point> lastPresent_;
    std::uint64_t presents_ = 0;
};

}  // namespace platform
