/*
 * Turns what a routine awaits into a record in its promise, which the scheduler tests to decide
 * when to resume it. The record holds the kind of wait, what it depends on and the first frame in
 * which the routine may go on. Waits for time, frames and custom instructions always suspend;
 * waiting for another routine suspends only while that one is running.
 */
#include "platform/core/Routine.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
Routines& scheduler() {
    return Engine::current().routines();
}
}  // namespace

bool RoutineHandle::running() const {
    return Engine::current().routines().Running(*this);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, assigning a routine to itself would destroy the frame it should keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The exception is logged and goes no further, so one failing routine does not break off the
// scheduler's pass over the others.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    const Routines& r = scheduler();
    wait = WaitKind::Seconds;
    until = r.time + w.seconds;
    // Even a wait of zero seconds takes a frame: asked for in frame 10, it is not ready before
    // frame 11.
    readyFrame = r.currentFrame + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    const Routines& r = scheduler();
    wait = WaitKind::Realtime;
    until = r.realtime + w.seconds;
    readyFrame = r.currentFrame + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    readyFrame = scheduler().currentFrame + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    Routines& r = scheduler();
    r.endOfFrameAsked = true;
    wait = WaitKind::EndOfFrame;
    // During the end-of-frame pass this means the next frame's end, otherwise the end of the
    // current frame.
    readyFrame = r.inEndOfFrame ? r.currentFrame + 1 : r.currentFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(CustomYieldInstruction& instruction) {
    wait = WaitKind::Custom;
    // Only the address is kept, so the instruction must outlive the wait. A temporary in the
    // co_await expression does.
    custom = &instruction;
    readyFrame = scheduler().currentFrame + 1;
    return {};
}

Routine::promise_type::AwaitRoutine Routine::promise_type::await_transform(Routine&& routine) {
    return await_transform(owner->StartCoroutine(std::move(routine)));
}

Routine::promise_type::AwaitRoutine Routine::promise_type::await_transform(RoutineHandle handle) {
    if (!scheduler().Running(handle)) return {true};
    wait = WaitKind::Routine;
    awaited = handle;
    // The current frame, not the next, so the waiting routine can go on in the very frame in which
    // the other ends.
    readyFrame = scheduler().currentFrame;
    scheduler().Await(handle, self);
    return {false};
}

}  // namespace platform
