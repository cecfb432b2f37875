/*
 * Logs the timing of frames as text. A small marker module notes when a frame begins; EndFrame
 * then combines that moment with the render module's present count and present start into a line.
 * Nothing is written until Follow has supplied the engine and render module and a first frame has
 * been marked.
 */
#include "FrameTimes.h"

#include <functional>
#include <utility>

namespace platform {
namespace {

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

std::unique_ptr<FrameTimes> FrameTimes::Open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return nullptr;
    std::fputs(
        "# frame, seconds since the first frame, ms since the last present, ms of the frame, ms of its work, "
        "monotonic seconds at the present\n",
        file);
    // The constructor is private, which std::make_unique could not reach. The object owns an open
    // file from here on, so the destructor can close it unchecked.
    return std::unique_ptr<FrameTimes>(new FrameTimes(file));
}

void FrameTimes::Follow(Engine& engine, RenderModule& render) {
    engine_ = &engine;
    render_ = &render;
}

FrameTimes::~FrameTimes() {
    std::fclose(file_);
}

namespace {

class Start final : public EngineModule {
public:
    explicit Start(std::function<void()> started) : started_(std::move(started)) {}
    void BeginFrame() override { started_(); }

private:
    std::function<void()> started_;
};

}  // namespace

std::shared_ptr<EngineModule> FrameTimes::FrameStart() {
    // The marker holds a bare pointer to this log, so it must not begin a frame after the log is
    // destroyed.
    return std::make_shared<Start>([this] { started(); });
}

void FrameTimes::started() {
    frameStart_ = Clock::now();
    if (!first_) first_ = frameStart_;
}

// Modules end their frames in the order they were added: the render module has presented.
void FrameTimes::EndFrame() {
    if (!render_ || !first_) return;
    if (render_->rested()) {
        std::fprintf(file_, "# rested %ld %.6f %.3f\n", engine_->clock().frameCount,
                     std::chrono::duration<double>(frameStart_ - *first_).count(),
                     milliseconds(Clock::now() - frameStart_));
        return;
    }
    // An unchanged count means this frame presented nothing, so it gets no line and the last
    // present time stays as it was.
    if (render_->presents() == presents_) return;
    presents_ = render_->presents();
    const Clock::time_point now = Clock::now();
    // With a frame begun at 100 ms, its present started at 104 and finished at 116, and the
    // previous one finished at 99, the middle figures are 17, 16 and 4. The first present has no
    // predecessor and logs 0 as its interval.
    std::fprintf(file_, "%ld %.6f %.3f %.3f %.3f %.6f\n", engine_->clock().frameCount,
                 std::chrono::duration<double>(now - *first_).count(),
                 lastPresent_ ? milliseconds(now - *lastPresent_) : 0.0, milliseconds(now - frameStart_),
                 milliseconds(render_->presentStarted() - frameStart_),
                 std::chrono::duration<double>(now.time_since_epoch()).count());
    lastPresent_ = now;
}

}  // namespace platform
