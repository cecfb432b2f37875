/*
 * Follows the lane's Animator from parameters to state to look. The states are tried in the
 * controller's order, and the first whose conditions all hold sets the sprite, colour and scale; a
 * set of a parameter takes effect at once, without a frame in between. Other tests cover a
 * controller without a matching state, an object without a renderer, a copied object and scenes
 * whose controller is broken and must not load.
 */
#include <functional>

#include "AnimatorScene.h"
#include "platform/core/Instantiate.h"

namespace animationtest {
namespace {

using platform::Animator;
using platform::Color;
using platform::Vec3;

class AnimatorStates : public AnimatorScene {};

TEST_F(AnimatorStates, TheFirstStateWhoseConditionsAllHoldIsShown) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {"authored values", [](Animator&) {}, "Idle"},
        {"Pass", [](Animator& a) { a.SetBool("Pass", true); }, "Pass"},
        {"Miss", [](Animator& a) { a.SetBool("Miss", true); }, "Miss"},
        {"Pass and Miss: the earlier state",
         [](Animator& a) {
             // Miss is set first and is the state for a moment, but Pass comes earlier in the
             // controller and takes over: the order of the states counts, not the order of the
             // sets.
             a.SetBool("Miss", true);
             a.SetBool("Pass", true);
         },
         "Pass"},
        {"Pass, then no longer",
         [](Animator& a) {
             a.SetBool("Pass", true);
             a.SetBool("Pass", false);
         },
         "Idle"},
        {"Check 1 while stopped", [](Animator& a) { a.SetInteger("Check", 1); }, "Perfect"},
        {"Check 2: no state of its own", [](Animator& a) { a.SetInteger("Check", 2); }, "Idle"},
        {"moving", [](Animator& a) { a.SetBool("Stop", false); }, "Dance"},
        {"Check 1 while moving: not all of Perfect's conditions hold",
         [](Animator& a) {
             // Stop is authored as true, and Perfect needs it along with Check 1. With Stop off,
             // Check 1 alone is not enough and Dance holds.
             a.SetBool("Stop", false);
             a.SetInteger("Check", 1);
         },
         "Dance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& lane = Lane();
        c.set(lane);
        EXPECT_EQ(lane.currentState(), c.state);
    }
}

TEST_F(AnimatorStates, EnteringAStateSetsSpriteColourAndScale) {
    Animator& lane = Lane();
    const Vec3 authoredScale{2, 2, 1};
    EXPECT_EQ(Shown(lane), Sprite("idle"));
    EXPECT_EQ(lane.transform().localScale(), authoredScale);

    lane.SetBool("Pass", true);
    EXPECT_EQ(Shown(lane), Sprite("glow"));
    EXPECT_EQ(lane.GetComponent<platform::SpriteRenderer>()->color(), (Color{1, 1, 1, 1}));
    // The state's scale is 1.2 in x and y, so the authored 2 becomes 1.2 * 2 = 2.4, while z stays
    // 1.
    EXPECT_FLOAT_EQ(lane.transform().localScale().x, 2.4f) << "a state's scale times the object's own";
    EXPECT_FLOAT_EQ(lane.transform().localScale().y, 2.4f);
    EXPECT_FLOAT_EQ(lane.transform().localScale().z, 1);

    lane.SetBool("Pass", false);
    // Pass has to be off before Miss can show, as the earlier state would win. The scale then
    // starts from the authored 2 again and not from the 2.4 that Pass left.
    lane.SetBool("Miss", true);
    EXPECT_EQ(Shown(lane), Sprite("idle"));
    EXPECT_EQ(lane.GetComponent<platform::SpriteRenderer>()->color(), (Color{1, 0.25f, 0.25f, 1}));
    EXPECT_EQ(lane.transform().localScale(), authoredScale) << "back to the object's own scale";
}

TEST_F(AnimatorStates, WhenNoStateHoldsNoneIsShownAndTheLookStays) {
    Animator& lane = Lane();
    lane.SetBool("Pass", true);
    platform::AnimatorController onlyPass = lane.controller();
    // Works on a copy of the controller and keeps only its first state, Pass, so that nothing is
    // left to fall back on once Pass is off.
    onlyPass.states.resize(1);
    lane.controller(onlyPass);
    EXPECT_EQ(lane.currentState(), "Pass");
    lane.SetBool("Pass", false);
    EXPECT_EQ(lane.currentState(), "");
    // Leaving the last state does not restore the look from before it: the sprite that Pass set is
    // still there.
    EXPECT_EQ(Shown(lane), Sprite("glow"));
}

TEST_F(AnimatorStates, WithoutARendererStatesStillChange) {
    Animator& lane = Lane();
    platform::Destroy(lane.GetComponent<platform::SpriteRenderer>());
    // Runs a frame between Destroy and the next set, so that the state changes with the renderer
    // gone.
    engine.Step(1.0 / 60);
    lane.SetBool("Pass", true);
    EXPECT_EQ(lane.currentState(), "Pass");
    EXPECT_FLOAT_EQ(lane.transform().localScale().x, 2.4f);
}

TEST_F(AnimatorStates, ACopyHasParametersOfItsOwn) {
    Animator& lane = Lane();
    lane.SetBool("Pass", true);
    Animator* copy = platform::Instantiate(lane);
    // The copy starts out with the original's Pass set, so it has to be cleared for Miss to show.
    // The original keeps its own value and stays in Pass.
    copy->SetBool("Pass", false);
    copy->SetBool("Miss", true);
    EXPECT_EQ(copy->currentState(), "Miss");
    EXPECT_EQ(lane.currentState(), "Pass");
    EXPECT_EQ(Shown(*copy), Sprite("idle"));
    EXPECT_EQ(Shown(lane), Sprite("glow"));
}

TEST_F(AnimatorStates, ABrokenControllerStopsTheLoadNamingTheField) {
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"UnknownParameter", "Broken: Animator.controller.states[1].when.Pas: no parameter of this name"},
        {"WrongType", "Broken: Animator.controller.states[0].when.Check: the parameter is of type int"},
        {"SpriteAndFrames",
         "Broken: Animator.controller.states[0]: a state shows a sprite or frames, not both"},
        {"FramesWithoutRate",
         "Broken: Animator.controller.states[0].frameRate: frames need a frame rate above 0"},
        {"BadValue",
         "Broken: Animator.controller.states[0].when.Check: expected true, false or a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The list grows over the rows, so it is emptied to make the count below that of this
        // scene alone.
        errors.clear();
        EXPECT_FALSE(engine.scenes().LoadNow(c.scene));
        ASSERT_EQ(errors.size(), 1u);
        // Looks for the scene's file name followed by the message, which leaves open the directory
        // that the log line puts in front.
        EXPECT_NE(errors[0].find(std::string(c.scene) + ".json: " + c.error), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace animationtest
