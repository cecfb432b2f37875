/*
 * Runs callbacks later by wrapping each one in a coroutine. The public methods build the routine
 * and pass it to start, which checks the owner and launches it. The routines differ in the clock
 * they wait on and, for the queued one, in a condition polled first.
 */
#include "Tovi/util/Delegate.h"

#include "platform/core/Object.h"

namespace Tovi {

void Delegate::start(platform::Behaviour* behaviour, platform::Routine routine) {
    if (!behaviour) throw platform::MissingReference("a delayed callback needs an owner component");
    behaviour->StartCoroutine(std::move(routine));
}

void Delegate::Schedule(platform::Behaviour* behaviour, float time, Callback callback) {
    start(behaviour, ISchedule(time, std::move(callback)));
}

void Delegate::ScheduleNormal(platform::Behaviour* behaviour, float time, Callback callback) {
    start(behaviour, IScheduleNormal(time, std::move(callback)));
}

void Delegate::ScheduleScaled(platform::Behaviour* behaviour, float time, Callback callback) {
    start(behaviour, IScheduleScaled(time, std::move(callback)));
}

void Delegate::QueueSchedule(platform::Behaviour* behaviour, float t, Callback callback, Callback onQueue,
                             Predicate predicate) {
    start(behaviour, IQueueSchedule(t, std::move(callback), std::move(onQueue), std::move(predicate)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once Schedule has returned.
platform::Routine Delegate::ISchedule(float time, Callback callback) {
    co_await platform::WaitForSecondsRealtime{time};
    if (callback) callback();
}

platform::Routine Delegate::IScheduleNormal(float time, Callback callback) {
    co_await platform::WaitForSeconds{time};
    if (callback) callback();
}

platform::Routine Delegate::IScheduleScaled(float time, Callback callback) {
    co_await platform::WaitForSeconds{time};
    if (callback) callback();
}

platform::Routine Delegate::IQueueSchedule(float t, Callback callback, Callback onQueue,
                                           Predicate predicate) {
    // Checked before the loop, as calling an empty std::function would throw
    // std::bad_function_call instead.
    if (!predicate) throw platform::MissingReference("a queued callback needs a predicate");
    while (predicate()) co_await platform::NextFrame{};
    // A predicate that is false at its first test gets here without waiting a frame. The delay is
    // counted from this point, not from the scheduling call.
    if (onQueue) onQueue();
    co_await platform::WaitForSeconds{t};
    if (callback) callback();
}

}  // namespace Tovi
