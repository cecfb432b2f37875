#pragma once
// Delayed callbacks run by a routine on an owner component: after real or scaled time, or
// once a condition has stopped holding. The caller gets no handle; a routine ends with its
// owner's object (deactivated or destroyed) without running the rest.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Tovi {

class Delegate {
public:
    using Callback = std::function<void()>;
    using Predicate = std::function<bool()>;

    // After `time` seconds of real time.
    static void Schedule(platform::Behaviour* behaviour, float time, Callback callback);
    // After `time` seconds of scaled game time.
    static void ScheduleNormal(platform::Behaviour* behaviour, float time, Callback callback);
    static void ScheduleScaled(platform::Behaviour* behaviour, float time, Callback callback);
    // One frame at a time while `predicate` holds, then onQueue, `t` seconds of scaled time,
    // then callback.
    static void QueueSchedule(platform::Behaviour* behaviour, float t, Callback callback, Callback onQueue,
                              Predicate predicate);

private:
    static platform::Routine ISchedule(float time, Callback callback);
    static platform::Routine IScheduleNormal(float time, Callback callback);
    static platform::Routine IScheduleScaled(float time, Callback callback);
    static platform::Routine IQueueSchedule(float t, Callback callback, Callback onQueue,
                                            Predicate predicate);
    static void start(platform::Behaviour* behaviour, platform::Routine routine);
};

}  // namespace Tovi
