/*
 * Steps the engine in sixtieths of a second and checks which sprite a lane's animator shows. The
 * tests enter the Dance state by clearing Stop, step a counted number of times, then compare both
 * the frame index and the sprite. They cover looping, re-entry, stopped time, a disabled animator
 * and entry from inside a frame.
 */
#include "AnimatorScene.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace animationtest {
namespace {

using platform::Animator;

// Lane.json's Dance state: four frames at 10 frames per second, so one frame lasts six steps
// of 1/60 s.
class FlipBook : public AnimatorScene {
protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
    }
    void ExpectFrame(const Animator& lane, int frame) {
        EXPECT_EQ(lane.frameIndex(), frame);
        EXPECT_EQ(Shown(lane), Sprite("dance_" + std::to_string(frame)));
    }
};

TEST_F(FlipBook, FramesFollowScaledTimeAndLoop) {
    struct Case {
        int steps;  // since the state was entered between two frames
        int frame;
    };
    // A cycle is 4 * 6 = 24 steps, so 24 steps show frame 0 again, and 30 give 30 / 6 = 5, which
    // wraps to 1.
    const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {23, 3}, {24, 0}, {30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps");
        Animator& lane = Lane();
        Steps(1);
        lane.SetBool("Stop", false);
        Steps(c.steps);
        ExpectFrame(lane, c.frame);
    }
}

TEST_F(FlipBook, EnteringTheStateAgainStartsFromTheFirstFrame) {
    Animator& lane = Lane();
    lane.SetBool("Stop", false);
    Steps(13);
    ExpectFrame(lane, 2);
    // Setting the value it already has must not enter the state again, or frame 2 would fall back
    // to 0.
    lane.SetBool("Stop", false);
    ExpectFrame(lane, 2);
    lane.SetBool("Stop", true);
    lane.SetBool("Stop", false);
    ExpectFrame(lane, 0);
    Steps(6);
    ExpectFrame(lane, 1);
}

TEST_F(FlipBook, StandsStillWhileTimeIsStoppedOrTheAnimatorIsNotLive) {
    Animator& lane = Lane();
    lane.SetBool("Stop", false);
    Steps(6);
    platform::Time::timeScale(0);
    Steps(12);
    platform::Time::timeScale(1);
    ExpectFrame(lane, 1);
    lane.enabled(false);
    Steps(12);
    lane.enabled(true);
    ExpectFrame(lane, 1);
    Steps(6);
    ExpectFrame(lane, 2);
}

// Sets its parameter in its Update, which the engine runs before the animator's.
class StartsDancing : public platform::Behaviour {
public:
    void Update() override {
        // Updates are not counted until an animator is set, and Stop is cleared once, on the
        // second.
        if (animator && ++updates == 2) animator->SetBool("Stop", false);
    }
    Animator* animator = nullptr;
    int updates = 0;
};

TEST_F(FlipBook, AStateEnteredDuringAFrameCountsFromThatFrame) {
    platform::GameObject& survivor = platform::GameObject::Create("Setter");
    platform::DontDestroyOnLoad(survivor);
    auto* setter = survivor.AddComponent<StartsDancing>();
    Animator& lane = Lane();
    setter->animator = &lane;
    Steps(2);
    ASSERT_EQ(lane.currentState(), "Dance");
    Steps(5);
    // The entry step's own 1/60 s is not counted: with it, these five would make six and show
    // frame 1.
    ExpectFrame(lane, 0);
    Steps(1);
    ExpectFrame(lane, 1);
}

}  // namespace
}  // namespace animationtest
