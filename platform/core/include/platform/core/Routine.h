#pragma once
// Resumable routines as C++20 coroutines. A routine is written as a function returning Routine
// that suspends with co_await on one of the waits below; a Behaviour starts it and owns it.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace platform {

class Behaviour;
class Routines;

// Waits, used as `co_await WaitForSeconds(1)`.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};

// A custom wait: asked once per frame while a routine waits on it.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

// Identifies a started routine; stays valid (and reads as not running) after it ends.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool running() const;
};

enum class WaitKind : std::uint8_t { None, Frame, Seconds, Realtime, EndOfFrame, Custom, Routine };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        long readyFrame = 0;
        double until = 0;
        CustomYieldInstruction* custom = nullptr;
        RoutineHandle awaited;
        RoutineHandle self;
        Behaviour* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(CustomYieldInstruction& instruction);
        std::suspend_always await_transform(CustomYieldInstruction&& instruction) {
            return await_transform(instruction);
        }
        // Another routine: started on the same owner, this one resumes once it has ended.
        struct AwaitRoutine {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        AwaitRoutine await_transform(Routine&& routine);
        AwaitRoutine await_transform(RoutineHandle handle);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace platform
