/*
 * Exercises the helpers that act after a delay: Delegate's schedule calls, the WhileLoop
 * coroutine, and the Scheduler and ClearObject components. Time moves only when a test steps the
 * engine, a quarter second per frame, so each delay turns into an exact frame number. The shared
 * fixture supplies the engine, an owner object and a callback that notes the frame in which it
 * ran. Time scales of 0 and 0.5 tell helpers on real time from those on scaled time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CaseName.h"
#include "Tovi/util/ClearObject.h"
#include "Tovi/util/Corountine.h"
#include "Tovi/util/Delegate.h"
#include "Tovi/util/Scheduler.h"
#include "Tovi/util/UtilTypes.h"
#include "Tovi/util/WhileLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::Engine;
using platform::GameObject;

// Adds nothing to Behaviour; the tests need a component on a live object to own the callbacks.
class Owner : public platform::Behaviour {};

class TimedCallbacks : public ::testing::Test {
protected:
    void SetUp() override { Tovi::RegisterUtilTypes(); }
    // Steps of 0.25 s of real time; returns the frames (1-based) in which `fired` grew.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(0.25);
    }
    // Members are built in this order, so the engine exists before the owner is created and is
    // destroyed after the other members.
    Engine engine;
    Owner* owner = GameObject::Create("Owner").AddComponent<Owner>();
    std::vector<long> fired;
    // Stores the frame number, so a test can compare both when and how often the callback ran.
    std::function<void()> mark = [this] { fired.push_back(platform::Time::frameCount()); };
};

// The schedule function hides which Delegate call is under test; frames lists every frame in which
// the callback must run, and an empty list means never within the six frames.
struct DelayCase {
    const char* name;
    float timeScale;
    std::function<void(Owner*, float, std::function<void()>)> schedule;
    std::vector<long> frames;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class Delays : public TimedCallbacks, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(Delays, FireAfterTheirClock) {
    engine.clock().timeScale = GetParam().timeScale;
    GetParam().schedule(owner, 0.5f, mark);
    EXPECT_TRUE(fired.empty()) << "never inside the scheduling call";
    run(6);
    EXPECT_EQ(fired, GetParam().frames);
}

// A delay of 0.5 s takes two steps of 0.25 s, hence frame 2. At half speed each step adds 0.125 s
// of scaled time, so ScheduleScaled needs four. At time scale 0 Schedule still fires on real time,
// while ScheduleNormal and QueueSchedule wait for ever. A zero delay still waits for the next
// frame.
INSTANTIATE_TEST_SUITE_P(
    Table, Delays,
    ::testing::Values(
        DelayCase{"Realtime", 1, [](Owner* o, float t, auto cb) { Tovi::Delegate::Schedule(o, t, cb); }, {2}},
        DelayCase{"RealtimeAtTimeScaleZero",
                  0,
                  [](Owner* o, float t, auto cb) { Tovi::Delegate::Schedule(o, t, cb); },
                  {2}},
        DelayCase{
            "Normal", 1, [](Owner* o, float t, auto cb) { Tovi::Delegate::ScheduleNormal(o, t, cb); }, {2}},
        DelayCase{"NormalAtTimeScaleZero",
                  0,
                  [](Owner* o, float t, auto cb) { Tovi::Delegate::ScheduleNormal(o, t, cb); },
                  {}},
        DelayCase{"ScaledAtHalfSpeed",
                  0.5f,
                  [](Owner* o, float t, auto cb) { Tovi::Delegate::ScheduleScaled(o, t, cb); },
                  {4}},
        DelayCase{"QueueAtTimeScaleZero",
                  0,
                  [](Owner* o, float t, auto cb) {
                      Tovi::Delegate::QueueSchedule(o, t, cb, nullptr, [] { return false; });
                  },
                  {}},
        DelayCase{"ZeroDelayRunsNextFrame",
                  1,
                  [](Owner* o, float, auto cb) { Tovi::Delegate::Schedule(o, 0, cb); },
                  {1}}),
    CaseName{});

TEST_F(TimedCallbacks, OwnerDeactivatedDropsTheCallbackForGood) {
    Tovi::Delegate::Schedule(owner, 0.5f, mark);
    engine.Step(0.25);
    owner->gameObject().SetActive(false);
    // The delay would have run out during these frames. The four frames after reactivation show
    // that the callback is neither resumed nor started afresh.
    run(2);
    owner->gameObject().SetActive(true);
    run(4);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimedCallbacks, MissingOwnerIsANullReference) {
    EXPECT_THROW(Tovi::Delegate::Schedule(nullptr, 1, mark), platform::MissingReference);
}

TEST_F(TimedCallbacks, QueueScheduleAsksOncePerFrameThenWaits) {
    int asked = 0;
    bool hold = true;
    int queued = 0;
    Tovi::Delegate::QueueSchedule(
        owner, 0.5f, mark, [&] { ++queued; },
        [&] {
            ++asked;
            return hold;
        });
    EXPECT_EQ(asked, 1) << "the first question is asked inside the call";
    run(3);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(queued, 0);
    // Asked once in the call and once in each of three frames makes 4. The fifth question, in
    // frame 4, is answered false: the queued callback runs, the questions stop and the 0.5 s delay
    // begins there, which puts mark in frame 6.
    hold = false;
    engine.Step(0.25);
    EXPECT_EQ(queued, 1);
    run(3);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(fired, std::vector<long>{6});
}

// With nothing to wait for, the queued callback runs inside the call and the delay counts from
// there, as with a plain schedule.
TEST_F(TimedCallbacks, QueueScheduleWithAFalsePredicateQueuesAtOnce) {
    int queued = 0;
    Tovi::Delegate::QueueSchedule(
        owner, 0.5f, mark, [&] { ++queued; }, [] { return false; });
    EXPECT_EQ(queued, 1);
    run(3);
    EXPECT_EQ(fired, std::vector<long>{2});
}

TEST_F(TimedCallbacks, QueueScheduleWithoutPredicateRunsNothing) {
    platform::Log::quiet(true);
    int queued = 0;
    Tovi::Delegate::QueueSchedule(
        owner, 0, mark, [&] { ++queued; }, nullptr);
    run(2);
    platform::Log::quiet(false);
    EXPECT_EQ(queued, 0);
    EXPECT_TRUE(fired.empty());
}

// The coroutine keeps references to seen and done, so the caller must keep both alive until it
// ends. done is set after the awaited loop has finished.
platform::Routine progress(float duration, std::vector<float>& seen, bool& done) {
    co_await Tovi::YieldInstruction::WhileLoop(duration, [&](float t) { seen.push_back(t); });
    done = true;
}

struct ProgressCase {
    const char* name;
    float duration;
    std::vector<float> seen;
    int framesToEnd;
    friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }
};

class WhileLoops : public TimedCallbacks, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(WhileLoops, ReportProgressBelowOne) {
    std::vector<float> seen;
    bool done = false;
    Tovi::Corountine::Invoke(progress(GetParam().duration, seen, done), owner);
    int frames = 0;
    // The limit of ten frames turns a routine that never ends into a failed check instead of a
    // hang.
    while (!done && frames < 10) {
        engine.Step(0.25);
        ++frames;
    }
    EXPECT_EQ(seen, GetParam().seen);
    EXPECT_EQ(frames, GetParam().framesToEnd);
}

// Progress is elapsed time over duration. One second reports 0, 0.25, 0.5 and 0.75; the fourth
// frame reaches 1, which ends the loop without being reported. Zero and negative durations report
// 0 once and end in the first frame. Quarters are exact in binary, so the values can be compared
// for equality.
INSTANTIATE_TEST_SUITE_P(Table, WhileLoops,
                         ::testing::Values(ProgressCase{"OneSecond", 1, {0, 0.25f, 0.5f, 0.75f}, 4},
                                           ProgressCase{"Zero", 0, {0}, 1},
                                           ProgressCase{"Negative", -3, {0}, 1}),
                         CaseName{});

TEST_F(TimedCallbacks, SchedulerDestroysOnRealTimeAtTimeScaleZero) {
    engine.clock().timeScale = 0;
    GameObject& object = GameObject::Create("Timed");
    // Kept inactive while the delay and event are set, so the component first wakes with its final
    // settings.
    object.SetActive(false);
    auto* scheduler = object.AddComponent<Tovi::Scheduler>();
    scheduler->scheduler = {2, Tovi::Scheduler::Event::Destroy};
    object.SetActive(true);
    platform::Ref<GameObject> ref = &object;
    // Two seconds are eight steps: the object must survive seven and be gone after the eighth. The
    // Ref turns false on destruction, where a raw pointer would dangle.
    run(7);
    EXPECT_TRUE(ref);
    run(1);
    EXPECT_FALSE(ref);
}

TEST_F(TimedCallbacks, SchedulerDeactivatesAgainAfterEveryActivation) {
    GameObject& object = GameObject::Create("Panel");
    object.SetActive(false);
    object.AddComponent<Tovi::Scheduler>()->scheduler = {0.5f, Tovi::Scheduler::Event::Deactive};
    object.SetActive(true);
    run(2);
    EXPECT_FALSE(object.activeSelf());
    // Each activation starts a full new delay: still active after one step of 0.25 s, inactive
    // after the second.
    object.SetActive(true);
    run(1);
    EXPECT_TRUE(object.activeSelf());
    run(1);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(TimedCallbacks, ClearObjectTakesTheEffectDuration) {
    GameObject& effect = GameObject::Create("Effect");
    effect.SetActive(false);
    // The duration is set before the object wakes, because ClearObject copies it into its own time
    // field.
    effect.AddComponent<platform::ParticleSystem>()->main().duration = 1.5f;
    auto* clear = effect.AddComponent<ClearObject>();
    effect.SetActive(true);
    platform::Ref<GameObject> ref = &effect;
    run(6);
    EXPECT_FLOAT_EQ(clear->time, 1.5f);
    EXPECT_TRUE(ref) << "Start runs in frame 1, so 1.5 s later is frame 7";
    run(1);
    EXPECT_FALSE(ref);
}

TEST_F(TimedCallbacks, ClearObjectWithoutEffectStays) {
    platform::Log::quiet(true);
    GameObject& object = GameObject::Create("Plain");
    object.AddComponent<ClearObject>();
    // Twenty frames are five seconds; without a particle system there is no duration to take, and
    // the object is not destroyed.
    run(20);
    platform::Log::quiet(false);
    EXPECT_TRUE(platform::Ref<GameObject>(&object));
}

}  // namespace
