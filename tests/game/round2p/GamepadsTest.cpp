// The shipped two-player round played on game controllers through the engine's input layer:
// SDL's own virtual pads are plugged in and pulled out in the middle of a week, as players do.
#include <memory>
#include <string>

#include "../SceneFixture.h"
#include "VirtualPad.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Pointer.h"

namespace {

using platform::GameObject;
using platform::test::VirtualPad;

// Each pad button goes through SDL and is picked up by the engine's next frame, so a test steps
// after each change before it reads the balance.
class Gamepads2p : public SceneFixture {
protected:
    Gamepads2p() : SceneFixture("gamepads-2p") {}

    void SetUp() override {
        // The module belongs to the fixture's engine side; this pointer only lets the tests press
        // keys and ask which players have pads.
        input = &AddInput();
        Load(LUMBRA_CONTENT_DIR, "Round2p", true);
        step(2);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // Press and release each get a frame of their own, so that the input layer sees the button go
    // down and then come up.
    void press(VirtualPad& pad, SDL_GameControllerButton button) {
        pad.Button(button, true);
        step();
        pad.Button(button, false);
        step();
    }
    // The first free song, then Start on a pad: the week is under way, its notes cleared and
    // its time stopped so that each case places its own.
    void startWith(VirtualPad& pad) {
        platform::Pointer::Click(*engine.Find("UI/HomeScreen/SongList/01/Play"));
        press(pad, SDL_CONTROLLER_BUTTON_START);
        ASSERT_EQ(game().gameState, GameControllerLumbra2p::GameState::PLAYING);
        // With time stopped no new pair spawns and placed notes stay still, so a change of the
        // balance can only come from the input under test.
        engine.clock().timeScale = 0;
        RoundSteps::ClearChildren(*game().noteParent);
        step();
    }
    GameControllerLumbra2p& game() { return *GameControllerLumbra2p::Instance; }
    // A still note of a player's Left lane on its check point.
    void placeLeft(bool playerOne) {
        GameObject& copy = platform::Instantiate(platform::Resources::LoadTemplate("Note2pLeft"),
                                                 &game().noteParent->transform());
        auto* note = copy.GetComponent<NoteLumbra2p>();
        note->isP1 = playerOne;
        // Far above the check point, so the note cannot count as having reached the top and be
        // missed before it is tapped.
        note->endValue = 100;
        note->duration = 4;
        // Each player has a check point for the lane, and the note must lie on its owner's: a tap
        // looks for notes at the check point of the button pressed.
        note->position = (playerOne ? game().checkLeft : game().checkLeft2)->transform().position();
        step();
    }
    int balance() { return game().notesPass; }

    platform::InputModule* input = nullptr;
};

TEST_F(Gamepads2p, FirstPadPlaysPlayerOnesLanesAndTheSecondPlayerTwosEachRumblingItsOwn) {
    VirtualPad one, two;
    // The frame lets the engine notice both pads. The one plugged in first becomes player one.
    step();
    startWith(one);
    const int start = balance();

    placeLeft(true);
    one.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    step();
    EXPECT_EQ(balance(), start + 1) << "player one's pass, on the press";
    one.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    step();
    EXPECT_EQ(balance(), start + 1) << "the release judges nothing more";
    EXPECT_EQ(one.rumbles.size(), 1u);
    EXPECT_TRUE(two.rumbles.empty());

    placeLeft(false);
    press(two, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(balance(), start) << "player two's pass";
    EXPECT_EQ(one.rumbles.size(), 1u);
    EXPECT_EQ(two.rumbles.size(), 1u);

    // This note stays on player two's check point while pad one presses the same lane, so an
    // unchanged balance shows that the pads do not share lanes.
    placeLeft(false);
    press(one, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(balance(), start) << "player one's pad does not play player two's note";
}

TEST_F(Gamepads2p, OnePadIsPlayerOneBesideTheKeyboard) {
    VirtualPad one;
    step();
    startWith(one);
    const int start = balance();
    placeLeft(false);
    // The key acts within the call, so the balance is read without a step. With a single pad, the
    // Left key plays player two's lane.
    input->Key("Left");
    EXPECT_EQ(balance(), start - 1);
    placeLeft(true);
    press(one, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(balance(), start);
}

TEST_F(Gamepads2p, PadsComeAndGoInTheMiddleOfAWeekWithoutAPause) {
    VirtualPad one;
    // Held by pointer so that it can be pulled out in mid-test while the first pad stays plugged
    // in.
    auto two = std::make_unique<VirtualPad>();
    step();
    ASSERT_EQ(input->gamepads().players(), (std::vector<int>{1, 2}));
    startWith(one);
    const int start = balance();
    engine.clock().timeScale = 1;

    // The button is still down when the pad is pulled out, so the loss comes in the middle of a
    // press.
    two->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    step();
    const double before = engine.clock().time;
    two.reset();
    // Thirty frames at 60 a second are the half second expected of the clock below; a pause would
    // leave it short.
    step(30);
    EXPECT_EQ(game().gameState, GameControllerLumbra2p::GameState::PLAYING);
    EXPECT_NEAR(engine.clock().time - before, 0.5, 1e-6) << "the week went on";
    EXPECT_EQ(input->gamepads().players(), std::vector<int>{1});

    engine.clock().timeScale = 0;
    // Time ran for half a second, so notes of the week may be on the field again. They are cleared
    // to leave the placed note as the only one a tap can meet.
    RoundSteps::ClearChildren(*game().noteParent);
    step();
    placeLeft(false);
    input->Key("Left");
    EXPECT_EQ(balance(), start - 1) << "player two's lanes left to the keyboard";

    // The new pad takes the number that the lost one freed, so the players are 1 and 2 again and
    // the keyboard is no longer needed for player two.
    VirtualPad joining;
    step();
    EXPECT_EQ(input->gamepads().players(), (std::vector<int>{1, 2}));
    placeLeft(false);
    press(joining, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(balance(), start - 2) << "the pad plugged in plays player two's lanes";
    EXPECT_EQ(joining.rumbles.size(), 1u);
}

}  // namespace
