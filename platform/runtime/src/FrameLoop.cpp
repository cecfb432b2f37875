/*
 * Calls the frame callback over and over until it returns false, then the finish callback. The
 * desktop build does so in a plain loop, where an exception goes straight to the caller and finish
 * is skipped. The page build keeps both callbacks in a heap record, handed to the browser as the
 * callback's argument and freed when the loop ends.
 */
#include "FrameLoop.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "PageHooks.h"
#include "platform/core/Trace.h"

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

struct PageLoop {
    std::function<bool()> frame;
    std::function<void()> finish;
    long frames = 0;
};

// Finish is moved out first because the delete destroys the record, and with it whatever the frame
// callback captured. The pointer is dead afterwards, so callers must return without touching it.
void end(PageLoop* loop) {
    emscripten_cancel_main_loop();
    auto finish = std::move(loop->finish);
    delete loop;
    if (finish) finish();
}

// The page learns of the first drawn frame, to take its loading notice away.
void firstFrameDrawn() {
    EM_ASM({
        if (Module["onFirstFrame"]) Module["onFirstFrame"]();
    });
}

void pageFrame(void* argument) {
    auto* loop = static_cast<PageLoop*>(argument);
    try {
        if (!loop->frame()) {
            end(loop);
            return;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumbra: %s\n", e.what());
        // Replaces the run's own finish, so after an exception the trace is closed but no quit
        // notifications go out.
        loop->finish = [] {
            if (!Trace::Close()) std::fprintf(stderr, "lumbra: the trace file could not all be written\n");
        };
        end(loop);
        PageHooks::Stopped();
        return;
    }
    if (++loop->frames == 1) firstFrameDrawn();
}

}  // namespace

void RunFrames(std::optional<double> cap, std::function<bool()> frame, std::function<void()> finish) {
    auto* loop = new PageLoop{std::move(frame), std::move(finish)};
    // Without a cap the browser's animation frames pace the loop; the run's own thread returns.
    emscripten_set_main_loop_arg(pageFrame, loop, cap ? static_cast<int>(*cap) : 0, false);
}

#else

void RunFrames(std::optional<double> cap, std::function<bool()> frame, std::function<void()> finish) {
    const auto step = std::chrono::duration<double>(cap ? 1.0 / *cap : 0.0);
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        if (cap) {
            // The wait counts from the previous wake-up: at a cap of 50, a 15 ms frame sleeps 5 ms
            // more, while a 30 ms frame goes straight on and its lateness is not made up.
            std::this_thread::sleep_until(last + step);
            last = std::chrono::steady_clock::now();
        }
        if (!frame()) break;
    }
    // Drops the frame's captures, its share of the engine among them, so that finish can release
    // the last share before closing the trace.
    frame = nullptr;
    finish();
}

#endif

}  // namespace platform
