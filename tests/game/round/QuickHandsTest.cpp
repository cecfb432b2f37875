// Quick hands: inputs that come together in one frame, as a player with a key and a finger, or
// two fingers, gives them. A passed or cleared note is gone at once, so no later input or
// update of the same frame meets it again.
#include "RoundFixture.h"
#include "game/shared/RoundSteps.h"

namespace {

using GameState = GameControllerLumbra::GameState;

constexpr const char* leftButton = "UI/InGameScreen/ButtonPanel/Left";

class QuickHands : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        ui().OnClick_Start();
        ui().OnClick_TapToPlay();
        engine.clock().timeScale = 0;
        RoundSteps::ClearChildren(*game().noteParent);
        engine.Step(0.1);
        Forget();
    }
};

TEST_F(QuickHands, TwoInputsOnOneLaneInOneFramePassOneNote) {
    place(TypeNote::Left, 0, TypeNote::Left);
    place(TypeNote::Left, 20, TypeNote::Left);  // far above: the second input would meet nothing else
    click(leftButton);
    click(leftButton);
    EXPECT_EQ(game().notesPass, 1);
    EXPECT_FLOAT_EQ(ui().notePass->value(), 1);
    EXPECT_EQ(count("audio", "clip", "left"), 1) << "one hit sound";
}

TEST_F(QuickHands, TheWeeksLastNotePassedTwiceAdvancesOneWeek) {
    game().NotesPass(1);
    place(TypeNote::Left, 0, TypeNote::Left);
    click(leftButton);
    click(leftButton);
    EXPECT_EQ(game().currentWeek, 1);
    EXPECT_EQ(ui().weekText->text(), "Week 1");
    engine.clock().timeScale = 1;
    run(1.1f);
    EXPECT_EQ(count("audio", "clip", "button"), 1) << "one victory sound (the test scene's clip is the button's)";
    EXPECT_TRUE(ui().nextWeekPanel->activeSelf());
}

// A note that reached the top on the last frame reports its miss in this frame's update; the
// week's last pass earlier in the same frame cleared it, so the miss never comes.
TEST_F(QuickHands, AClearedNoteReportsNoMissInTheFrameItWasCleared) {
    game().NotesPass(1);
    game().NotesMiss(3);
    place(TypeNote::Left, 0, TypeNote::Left);
    NoteLumbra& atTop = place(TypeNote::Right, 0, TypeNote::Right);
    atTop.position.y = atTop.endValue;
    click(leftButton);
    engine.Step(0.1);
    EXPECT_EQ(game().gameState, GameState::PAUSE) << "the week is passed, not the run lost";
    EXPECT_EQ(game().currentWeek, 1);
    EXPECT_EQ(game().notesMiss, 3);
    engine.clock().timeScale = 1;
    run(2.0f);
    EXPECT_FALSE(ui().endGameScreen->activeSelf());
    EXPECT_TRUE(ui().nextWeekPanel->activeSelf());
}

}  // namespace
