// Quick hands in the two-player round: two inputs in one frame on the pass that wins.
#include "Round2pFixture.h"

#include <nlohmann/json.hpp>

namespace {

using GameState = GameControllerLumbra2p::GameState;

TEST_F(Round2pFixture, TheWinningNotePassedTwiceInOneFrameWinsOnceAndShowsTheEndScreen) {
    startPlaying();
    // Four passes take the balance from 5 to 9, one short of the win.
    pass(true, 4);
    ASSERT_EQ(game().notesPass, 9);
    place(true, TypeNote::Left, check(true, TypeNote::Left));
    trace.clear();
    tap(true, TypeNote::Left);
    // No frame runs between the taps, so the second comes before the engine has stepped past the
    // first. It must not push the balance to 11 or announce the win again.
    tap(true, TypeNote::Left);
    EXPECT_EQ(game().notesPass, 10);
    long victories = 0;
    for (const auto& line : Traced("audio")) victories += line["clip"] == "button";
    EXPECT_EQ(victories, 1) << "one victory sound (the test scene's clip is the button's)";
    engine.clock().timeScale = 1;
    // Twice week 0's interval, so an end screen that opened and then closed again would be
    // noticed.
    run(2.0f);
    EXPECT_TRUE(ui().endGameScreen->activeSelf()) << "the end screen opens and stays open";
    EXPECT_TRUE(winnerShown(0));
    EXPECT_EQ(game().gameState, GameState::GAMEOVER);
}

}  // namespace
