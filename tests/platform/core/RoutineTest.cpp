/*
 * Checks in which frame a waiting coroutine resumes, what ends one for good, and when calls made
 * by name fire. StartCoroutine runs a routine up to its first co_await at once, while the frame
 * count is still 0, and the first Step is frame 1, so an expected frame number equals the number
 * of Steps taken. The wait tests collect frame numbers in a Steps object, the owner tests count
 * resumptions in an int, and the Invoke test reads the journal. Each test builds its Engine before
 * it creates objects, since Create is not told which engine to use.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CaseName.h"
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::Routine;

// Records the frame in which each step of a routine runs.
struct Steps {
    std::vector<long> frames;
    void mark() { frames.push_back(platform::Time::frameCount()); }
};

// The coroutine keeps a reference to s, not a copy, so the Steps object has to live for as long as
// the routine can still resume.
Routine scaledWait(Steps& s, float seconds) {
    s.mark();
    co_await platform::WaitForSeconds{seconds};
    s.mark();
}

Routine realWait(Steps& s, float seconds) {
    s.mark();
    co_await platform::WaitForSecondsRealtime{seconds};
    s.mark();
}

Routine frameWait(Steps& s) {
    s.mark();
    co_await platform::NextFrame{};
    s.mark();
}

Routine endOfFrameWait(Steps& s) {
    s.mark();
    co_await platform::WaitForEndOfFrame{};
    s.mark();
    co_await platform::WaitForEndOfFrame{};
    s.mark();
}

class Countdown : public platform::CustomYieldInstruction {
public:
    explicit Countdown(int asks) : left_(asks) {}
    // Counts down before comparing, so the ask that brings left_ to 0 ends the wait. Starting from
    // 3, the first two asks leave 2 and 1 and keep waiting, and the third leaves 0 and resumes.
    bool keepWaiting() override { return --left_ > 0; }

private:
    int left_;
};

Routine customWait(Steps& s, int asks) {
    s.mark();
    // The temporary lives until the whole co_await expression ends, so it is still there to be
    // asked while the routine is suspended.
    co_await Countdown(asks);
    s.mark();
}

Routine inner(Steps& s) {
    co_await platform::WaitForSeconds{0.25f};
    s.mark();
}

Routine outer(Steps& s) {
    s.mark();
    // Goes on in the same frame in which inner finishes. With Steps of 0.1 s, 0.25 s has passed
    // only at 0.3 s, so inner marks frame 3 and outer marks frame 3 right after it.
    co_await inner(s);
    s.mark();
}

struct WaitCase {
    const char* name;
    float timeScale;
    std::function<Routine(Steps&)> routine;
    std::vector<long> frames;  // frames of each step within 10 steps of 0.1 s
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheExpectedFrame) {
    Engine engine;
    auto* owner = GameObject::Create("Owner").AddComponent<Recorder>();
    engine.clock().timeScale = GetParam().timeScale;
    Steps steps;
    owner->StartCoroutine(GetParam().routine(steps));
    for (int i = 0; i < 10; ++i) engine.Step(0.1);
    EXPECT_EQ(steps.frames, GetParam().frames);
}

// Each Step adds 0.1 s times timeScale to scaled time. At half speed that is 0.05 s, so a wait of
// 0.2 s takes four Steps. A routine that never resumes leaves just its first mark, {0}.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaits,
    ::testing::Values(
        WaitCase{"ScaledSecond", 1, [](Steps& s) { return scaledWait(s, 0.3f); }, {0, 3}},
        WaitCase{"ScaledZeroWaitsAFrame", 1, [](Steps& s) { return scaledWait(s, 0); }, {0, 1}},
        WaitCase{"ScaledFrozenAtTimeScaleZero", 0, [](Steps& s) { return scaledWait(s, 0.3f); }, {0}},
        WaitCase{"RealtimeIgnoresTimeScaleZero", 0, [](Steps& s) { return realWait(s, 0.3f); }, {0, 3}},
        WaitCase{"HalfSpeedDoublesScaledWait", 0.5f, [](Steps& s) { return scaledWait(s, 0.2f); }, {0, 4}},
        WaitCase{"NextFrame", 1, frameWait, {0, 1}},
        WaitCase{"EndOfFrameSameFrameThenNext", 1, endOfFrameWait, {0, 1, 2}},
        WaitCase{"CustomAskedOncePerFrame", 1, [](Steps& s) { return customWait(s, 3); }, {0, 3}},
        WaitCase{"AnotherRoutine", 1, outer, {0, 3, 3}}),
    CaseName{});

// Never finishes by itself, so a count that stands still means that something outside ended the
// routine.
Routine forever(int& steps) {
    for (;;) {
        ++steps;
        co_await platform::NextFrame{};
    }
}

struct OwnerCase {
    const char* name;
    std::function<void(GameObject&, Recorder&)> end;
    friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineOwner : public ::testing::TestWithParam<OwnerCase> {};

// Ends the routine in the way the case describes, then checks that neither further frames nor
// reactivating the object brings it back.
TEST_P(RoutineOwner, RoutineEndsWithoutRunningFurther) {
    Engine engine;
    GameObject& object = GameObject::Create("Owner");
    auto* owner = object.AddComponent<Recorder>();
    int steps = 0;
    const auto handle = owner->StartCoroutine(forever(steps));
    engine.Step(0.1);
    // One pass ran inside StartCoroutine and one in the Step.
    ASSERT_EQ(steps, 2);
    GetParam().end(object, *owner);
    // From here on owner is not used, because one of the cases destroys that component. The object
    // outlives all four.
    const int expected = steps;
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(handle.running());
    object.SetActive(true);
    engine.Step(0.1);
    EXPECT_EQ(steps, expected) << "a stopped routine stays stopped when its owner comes back";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineOwner,
    ::testing::Values(OwnerCase{"Deactivated", [](GameObject& o, Recorder&) { o.SetActive(false); }},
                      OwnerCase{"ParentDeactivated",
                                [](GameObject& o, Recorder&) {
                                    // Here the object goes inactive through its ancestor, without
                                    // a SetActive call of its own.
                                    GameObject& parent = GameObject::Create("Parent");
                                    o.transform().SetParent(&parent.transform());
                                    parent.SetActive(false);
                                }},
                      OwnerCase{"ComponentDestroyed", [](GameObject&, Recorder& r) { platform::Destroy(&r); }},
                      OwnerCase{"Stopped", [](GameObject&, Recorder& r) { r.StopAllCoroutines(); }}),
    CaseName{});

// A routine depends on its object being active, not on the component's enabled flag, so the pass
// in the Step still happens and makes two.
TEST(Routine, DisablingTheComponentAloneKeepsItRunning) {
    Engine engine;
    auto* owner = GameObject::Create("Owner").AddComponent<Recorder>();
    int steps = 0;
    owner->StartCoroutine(forever(steps));
    owner->enabled(false);
    engine.Step(0.1);
    EXPECT_EQ(steps, 2);
}

Routine stopsItself(Recorder& owner, int& steps) {
    ++steps;
    co_await platform::NextFrame{};
    // The body is running when its object goes inactive, so it carries on to the next co_await.
    // That gives the second count, and the third would need a resume that never comes.
    owner.gameObject().SetActive(false);
    ++steps;
    co_await platform::NextFrame{};
    ++steps;
}

TEST(Routine, DeactivatingItsOwnObjectFromInsideEndsIt) {
    Engine engine;
    auto* owner = GameObject::Create("Owner").AddComponent<Recorder>();
    int steps = 0;
    owner->StartCoroutine(stopsItself(*owner, steps));
    for (int i = 0; i < 3; ++i) engine.Step(0.1);
    EXPECT_EQ(steps, 2);
}

TEST(Routine, InactiveObjectCannotStartOne) {
    platform::Log::quiet(true);
    Engine engine;
    GameObject& object = GameObject::Create("Off");
    auto* owner = object.AddComponent<Recorder>();
    object.SetActive(false);
    int steps = 0;
    // The call to forever only creates the coroutine. Its body has not begun when StartCoroutine
    // refuses it, so steps stays 0 and the returned handle tests false.
    EXPECT_FALSE(owner->StartCoroutine(forever(steps)));
    platform::Log::quiet(false);
    EXPECT_EQ(steps, 0);
}

TEST(Invoke, CallsNamedMethodsAfterDelayAndRepeatedly) {
    RegisterTestTypes();
    journal().clear();
    Engine engine;
    auto* once = GameObject::Create("Once").AddComponent<Recorder>();
    once->tag = "once";
    auto* again = GameObject::Create("Again").AddComponent<Recorder>();
    again->tag = "again";
    once->Invoke("Bump", 0.25f);
    // The next call is timed from when the last one was due, not from the frame it ran in. Due at
    // 0, it runs in frame 1, and then at 0.4 s in frame 4. Counting from frame 1 would give frame
    // 5.
    again->InvokeRepeating("Bump", 0, 0.4f);
    journal().clear();
    std::vector<std::pair<long, std::string>> calls;
    for (int i = 0; i < 10; ++i) {
        engine.Step(0.1);
        for (const auto& e : journal())
            if (e.ends_with(".Bump")) calls.emplace_back(platform::Time::frameCount(), e);
        journal().clear();
        // This is after frame 6, ahead of the call due at 0.8 s, so the frames that follow show
        // that cancelling worked.
        if (i == 5) again->CancelInvoke("Bump");
    }
    const std::vector<std::pair<long, std::string>> expected{
        {1, "again.Bump"}, {3, "once.Bump"}, {4, "again.Bump"}};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(again->IsInvoking("Bump"));
}

}  // namespace
}  // namespace coretest
