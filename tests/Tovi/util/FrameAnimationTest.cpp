/*
 * Steps flip-book animations through an engine with hand-picked frame lengths and checks which
 * frames reach their target and when completion is reported. The fixture sets a sprite flip-book
 * up on an inactive object, enables it, and play() then feeds it frame lengths and records each
 * step taken. A table covers rate, direction and looping; single tests cover stopping, restarting,
 * enabling and missing parts. The last two run the same stepping on an image and on a mesh
 * material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "CaseName.h"
#include "Tovi/util/ImageAnimation.h"
#include "Tovi/util/MeshAnimation.h"
#include "Tovi/util/SpriteAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace {

using platform::GameObject;
using Sprites = std::vector<std::shared_ptr<const platform::Sprite>>;

// Each frame is a separate object, so comparing pointers is enough to tell which one is shown.
Sprites frames(int count) {
    Sprites out;
    for (int i = 0; i < count; ++i)
        out.push_back(
            std::make_shared<platform::Sprite>(platform::Texture::Placeholder("frame" + std::to_string(i))));
    return out;
}

class FrameAnimation : public ::testing::Test {
protected:
    // A flip-book of `count` frames, enabled at real time 0 once set.
    Tovi::SpriteAnimation& make(int count, int rate, bool loop = false, bool reverse = false) {
        GameObject& object = GameObject::Create("Flip");
        // Stays inactive until the fields are set, because enabling picks the starting frame from
        // them: 3 for a reversed run of 4 frames.
        object.SetActive(false);
        renderer = object.AddComponent<platform::SpriteRenderer>();
        auto* flip = object.AddComponent<Tovi::SpriteAnimation>();
        flip->Frames = frames(count);
        flip->frameRate = rate;
        flip->Loop = loop;
        flip->Reverse = reverse;
        flip->OnComplete([this] { ++ends; });
        object.SetActive(true);
        return *flip;
    }
    // Frames of the given lengths; the frame indices shown by the steps they took.
    std::vector<int> play(Tovi::SimpleAnimation& flip, const std::vector<double>& lengths) {
        std::vector<int> shown;
        for (double length : lengths) {
            // lastFrame holds the time of the last step, not an index. It is compared instead of
            // currentFrame because a single-frame loop steps from 0 to 0 and those steps must
            // count too.
            const float before = flip.lastFrame;
            engine.Step(length);
            if (flip.lastFrame == before) continue;
            shown.push_back(flip.currentFrame);
            EXPECT_EQ(renderer->sprite(), flip.Frames[static_cast<size_t>(flip.currentFrame)]);
        }
        return shown;
    }

    platform::Engine engine;
    platform::SpriteRenderer* renderer = nullptr;
    int ends = 0;
};

// One run: its settings, the frame lengths in seconds, and the frames, number of ends and playing
// state expected afterwards. PrintTo makes a failure show the name instead of raw bytes.
struct RunCase {
    const char* name;
    int frames;
    int rate;
    bool loop;
    bool reverse;
    std::vector<double> lengths;
    std::vector<int> shown;
    int ends;
    bool playingAfter;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class Runs : public FrameAnimation, public ::testing::WithParamInterface<RunCase> {};

// Landing on the first or the last frame counts as an end in either direction. The forward loop
// lands on 3, 0, 3, 0 in eight steps, hence four ends; without looping the first end stops the
// run.
TEST_P(Runs, StepAtTheirRateAndEndAtEitherEnd) {
    const RunCase& c = GetParam();
    Tovi::SpriteAnimation& flip = make(c.frames, c.rate, c.loop, c.reverse);
    EXPECT_EQ(flip.currentFrame, c.reverse ? c.frames - 1 : 0);
    EXPECT_EQ(renderer->sprite(), nullptr) << "enabling shows nothing";
    EXPECT_EQ(play(flip, c.lengths), c.shown);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(flip.isPlaying, c.playingAfter);
}

// At rate 10 each of these lengths is just enough for one step, so eight of them go twice round
// four frames.
const std::vector<double> tenths(8, 0.1);

// At most one step is taken per engine frame, and the wait for the next starts at the step's own
// time. In the late-frame row the step at 0.25 s is followed by none at 0.30 and one at 0.35;
// catching up would have shown a third frame. Thirteen sixtieths last about 0.217 s, which leaves
// a frame to spare for two steps of a tenth.
INSTANTIATE_TEST_SUITE_P(
    Table, Runs,
    ::testing::Values(
        RunCase{"ForwardOnce", 4, 10, false, false, tenths, {1, 2, 3}, 1, false},
        RunCase{"ForwardLoop", 4, 10, true, false, tenths, {1, 2, 3, 0, 1, 2, 3, 0}, 4, true},
        RunCase{"ReverseOnce", 4, 10, false, true, tenths, {2, 1, 0}, 1, false},
        RunCase{"ReverseLoop", 4, 10, true, true, tenths, {2, 1, 0, 3, 2, 1, 0, 3}, 4, true},
        RunCase{"SingleFrameLoopEndsEveryStep", 1, 10, true, false, {0.1, 0.1, 0.1}, {0, 0, 0}, 3, true},
        RunCase{"SingleFrameOnce", 1, 10, false, false, {0.1, 0.1}, {0}, 1, false},
        RunCase{"RateZeroNeverSteps", 4, 0, true, false, {1, 1, 1}, {}, 0, true},
        RunCase{"NegativeRateStepsEveryFrame", 4, -5, false, false, {0.01, 0.01, 0.01}, {1, 2, 3}, 1, false},
        RunCase{"ALongFrameIsOneStep", 4, 10, true, false, {0.5}, {1}, 0, true},
        RunCase{"SixtiethsAtTen", 4, 10, true, false, std::vector<double>(13, 1.0 / 60), {1, 2}, 0, true},
        RunCase{"ALateFrameIsNotCaughtUp", 4, 10, true, false, {0.25, 0.05, 0.05}, {1, 2}, 0, true}),
    CaseName{});

TEST_F(FrameAnimation, RunsOnWhileTheGameStandsStill) {
    Tovi::SpriteAnimation& flip = make(4, 10, true);
    // A time scale of 0 halts game time, so the steps below show that the flip-book runs on real
    // time.
    engine.clock().timeScale = 0;
    EXPECT_EQ(play(flip, {0.1, 0.1}), (std::vector<int>{1, 2}));
}

TEST_F(FrameAnimation, StopRewindsWithoutShowingAndPlayGoesOnFromThere) {
    Tovi::SpriteAnimation& flip = make(4, 10, true);
    play(flip, {0.1, 0.1});
    flip.Stop();
    EXPECT_FALSE(flip.isPlaying);
    EXPECT_EQ(flip.currentFrame, 0);
    EXPECT_EQ(renderer->sprite(), flip.Frames[2]) << "the target changes only at steps";
    EXPECT_EQ(play(flip, {0.1}), std::vector<int>{}) << "stopped";
    flip.Play();
    // The rewound frame 0 is not shown on the way: the first step after Play moves to 1.
    EXPECT_EQ(play(flip, {0.1}), std::vector<int>{1});
}

TEST_F(FrameAnimation, PlayAfterTheEndWrapsToTheFirstFrameAndEndsAgain) {
    Tovi::SpriteAnimation& flip = make(4, 10);
    play(flip, tenths);
    ASSERT_EQ(ends, 1);
    flip.Play();
    // The run ended on frame 3, so the next step wraps to 0. That is an end as well, so the run
    // stops again and the second length shows nothing.
    EXPECT_EQ(play(flip, {0.1, 0.1}), std::vector<int>{0});
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(flip.isPlaying);
}

TEST_F(FrameAnimation, RestartRewindsTellsAndReplays) {
    Tovi::SpriteAnimation& flip = make(4, 10, false, true);
    play(flip, tenths);
    int restarts = 0;
    // Restart works in a fixed order: rewind, call back, play. A reversed run rewinds to its last
    // frame, here 3.
    flip.OnRestart([&] {
        ++restarts;
        EXPECT_EQ(flip.currentFrame, 3) << "told after rewinding";
        EXPECT_FALSE(flip.isPlaying) << "and before playing";
    });
    flip.Restart();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(flip.isPlaying);
    // Setting a callback replaces the former one, so the replay below reaches its end without
    // raising the count.
    flip.OnComplete({});
    EXPECT_EQ(play(flip, tenths), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ends, 1) << "an empty callback cleared the first";
}

TEST_F(FrameAnimation, EnablingPlaysAsAskedAndRewinds) {
    Tovi::SpriteAnimation& flip = make(4, 10, true);
    play(flip, {0.1, 0.1});
    flip.playOnEnable = false;
    flip.gameObject().SetActive(false);
    flip.gameObject().SetActive(true);
    EXPECT_FALSE(flip.isPlaying);
    EXPECT_EQ(flip.currentFrame, 0);
    // Enabling rewinds the frame but not the step time, which still holds the 0.2 s of the second
    // step.
    EXPECT_FLOAT_EQ(flip.lastFrame, 0.2f);
    EXPECT_EQ(play(flip, {0.1}), std::vector<int>{});
}

TEST_F(FrameAnimation, NoFramesOrNoTargetFailAtTheFirstStep) {
    tovitest::LogCapture log;
    make(0, 10);
    GameObject& bare = GameObject::Create("Bare");
    bare.SetActive(false);
    auto* flip = bare.AddComponent<Tovi::SpriteAnimation>();
    flip->Frames = frames(2);
    flip->frameRate = 10;
    bare.SetActive(true);
    // Neither setup fails when enabled; both errors come out of this step as log entries, in the
    // order the objects were made, and the step itself returns normally.
    engine.Step(0.1);
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("frame 0 of 0"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Bare has no sprite renderer"), std::string::npos) << errors[1];
}

TEST_F(FrameAnimation, AnImageShowsItsFramesToo) {
    GameObject& object = GameObject::Create("Icon");
    object.SetActive(false);
    auto* image = object.AddComponent<platform::Image>();
    auto* flip = object.AddComponent<Tovi::ImageAnimation>();
    flip->Frames = frames(3);
    flip->frameRate = 10;
    object.SetActive(true);
    engine.Step(0.1);
    EXPECT_EQ(image->sprite(), flip->Frames[1]);
    EXPECT_EQ(&flip->Image(), image);
}

TEST_F(FrameAnimation, AMeshChangesItsOwnMaterialOnly) {
    auto shared = std::make_shared<platform::Material>();
    GameObject& object = GameObject::Create("Screen");
    object.SetActive(false);
    auto* mesh = object.AddComponent<platform::MeshRenderer>();
    mesh->sharedMaterial(shared);
    auto* flip = object.AddComponent<Tovi::MeshAnimation>();
    flip->Frames = frames(3);
    flip->frameRate = 10;
    object.SetActive(true);
    engine.Step(0.1);
    EXPECT_EQ(mesh->sharedMaterial()->mainTexture(), flip->Frames[1]->texture());
    // The first step gives the renderer a material of its own, so other users of the shared one
    // keep their look. Only the frame's texture is passed on, as a mesh has no sprite.
    EXPECT_NE(mesh->sharedMaterial(), shared);
    EXPECT_EQ(shared->mainTexture(), nullptr);
}

}  // namespace
