/*
 * Plays the two-player round in a small scene through its buttons and checks the balance the
 * players share: it starts at half the bar's maximum, rounded down, rises with player one's notes,
 * falls with player two's, and ends the round at either end of the bar. Cases that need a note at
 * a given spot use place() or pass(), which stop the game clock, so a test that then waits for
 * timed effects sets timeScale back to 1 first. Other tests let the song run and watch pairs
 * spawn, weeks change and the end screen open.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "CaseName.h"
#include "Round2pFixture.h"

namespace {

using GameState = GameControllerLumbra2p::GameState;

TEST_F(Round2pFixture, StartPlacesOnlyPlayerOnesCheckPointsOnTheirButtons) {
    EXPECT_EQ(check(true, TypeNote::Down).transform().position(), ui().down->transform().position());
    // The place authored in the test scene. A controller that moved both players' check points to
    // their buttons would pass the check above and fail the one below.
    const platform::Vec3 scenePlace{7, -2, 0};
    EXPECT_EQ(check(false, TypeNote::Down).transform().position(), scenePlace)
        << "player two's check points stay where the scene put them, whatever their buttons";
}

// A bar maximum and what should follow from it: start is max / 2 rounded down, player one needs
// max - start passes and player two needs start passes. A maximum of 7 starts at 3, so it takes 4
// passes up or 3 down.
struct BalanceCase {
    const char* name;
    int max;
    int start;
    bool p1Wins;
    int passesToWin;
    friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }
};

class Balances : public Round2pFixture, public ::testing::WithParamInterface<BalanceCase> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which writes balanceMax to the bar and then runs the
        // scene past the controller's start; set afterwards, the round would still begin from the
        // default 10.
        balanceMax = GetParam().max;
        Round2pFixture::SetUp();
    }
};

TEST_P(Balances, StartInTheMiddleAndEachEndWinsForItsPlayer) {
    const BalanceCase& c = GetParam();
    EXPECT_TRUE(ui().homeScreen->activeSelf());
    EXPECT_EQ(ui().weekText->text(), "Week 0");
    EXPECT_EQ(game().notesPass, c.start);
    EXPECT_FLOAT_EQ(ui().notePass->value(), static_cast<float>(c.start));
    startPlaying();
    const int step = c.p1Wins ? 1 : -1;
    // Stops one pass short of the end. For OddForPlayerTwo, 3 - 2 leaves 1 with the round still
    // playing, and the single pass below reaches 0 and ends it.
    pass(c.p1Wins, c.passesToWin - 1);
    EXPECT_EQ(game().gameState, GameState::PLAYING);
    EXPECT_FLOAT_EQ(ui().notePass->value(), static_cast<float>(c.start + step * (c.passesToWin - 1)));
    pass(c.p1Wins, 1);
    EXPECT_EQ(game().gameState, GameState::GAMEOVER);
    EXPECT_EQ(winnerShown(0), c.p1Wins);
    EXPECT_EQ(winnerShown(1), !c.p1Wins);
    // pass() steps the engine only before it taps, so no frame has run since the winning tap.
    EXPECT_FALSE(ui().endGameScreen->activeSelf()) << "the winner is chosen before the end screen opens";
    engine.Step(0.1);
    EXPECT_TRUE(notesOnField().empty()) << "the win clears both players' notes";
}

INSTANTIATE_TEST_SUITE_P(Table, Balances,
                         ::testing::Values(BalanceCase{"EvenForPlayerOne", 10, 5, true, 5},
                                           BalanceCase{"EvenForPlayerTwo", 10, 5, false, 5},
                                           BalanceCase{"OddForPlayerOne", 7, 3, true, 4},
                                           BalanceCase{"OddForPlayerTwo", 7, 3, false, 3}),
                         CaseName{});

// The note's owner and the button's owner vary separately, to tell which of them decides the
// direction: from 5, a note of player one gives 6 and a note of player two gives 4, through either
// button.
struct PassCase {
    const char* name;
    bool noteOfP1;
    bool buttonOfP1;
    int balance;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class PassedNotes : public Round2pFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassedNotes, MoveTheBalanceTowardsTheNotesPlayerWhoeverTapped) {
    const PassCase& c = GetParam();
    startPlaying();
    // Held as a Ref because the tap destroys the note: the Ref then reads as empty, where a plain
    // pointer would dangle.
    platform::Ref<NoteLumbra2p> note = &place(c.noteOfP1, TypeNote::Up, check(c.buttonOfP1, TypeNote::Up));
    trace.clear();
    tap(c.buttonOfP1, TypeNote::Up);
    // The clock is still stopped by place(), so this frame removes the passed note without using
    // up the time the grade and the arrow stay on.
    engine.Step(0.1);
    EXPECT_FALSE(note);
    EXPECT_EQ(game().notesPass, c.balance);
    EXPECT_FLOAT_EQ(ui().notePass->value(), static_cast<float>(c.balance));
    const auto java = Traced("java");
    ASSERT_FALSE(java.empty());
    // The whole argument is compared, type and value, so the same number passed as another type
    // would fail.
    EXPECT_EQ(java.back()["args"][0], nlohmann::ordered_json::parse(R"({"type":"long","value":60})"));
    EXPECT_TRUE(Traced("audio").empty()) << "no lane sound in this round";
    // The animators follow the button, not the note: the tapping player's arrow and grade react
    // even when the note that passed belongs to the other player.
    platform::Animator& tapped = arrow(c.buttonOfP1, TypeNote::Up);
    platform::Animator& other = arrow(!c.buttonOfP1, TypeNote::Up);
    platform::Animator& grade = result(c.buttonOfP1, TypeNote::Up);
    EXPECT_TRUE(tapped.GetBool("Pass"));
    EXPECT_FALSE(other.GetBool("Pass"));
    EXPECT_EQ(grade.GetInteger("Check"), 1);
    engine.clock().timeScale = 1;
    run(0.5f);
    EXPECT_EQ(grade.GetInteger("Check"), 0) << "the grade shows for half a second";
    EXPECT_TRUE(tapped.GetBool("Pass"));
    run(0.5f);
    EXPECT_FALSE(tapped.GetBool("Pass")) << "the lane arrow glows for a second";
}

INSTANTIATE_TEST_SUITE_P(Table, PassedNotes,
                         ::testing::Values(PassCase{"OwnNoteOfPlayerOne", true, true, 6},
                                           PassCase{"PlayerTwosNoteThroughPlayerOnesButton", false, true, 4},
                                           PassCase{"PlayerOnesNoteThroughPlayerTwosButton", true, false, 6},
                                           PassCase{"OwnNoteOfPlayerTwo", false, false, 4}),
                         CaseName{});

struct RayCase {
    const char* name;
    std::vector<platform::Vec2> notes;  // offsets from the check point
    // What RaycastNote returns and the result animator then shows: 1 for the centre ray, 2 for an
    // outer one, 0 when no note is met.
    int grade;
    int passed;  // index of the note passed, -1 for none
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class NarrowRays : public Round2pFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(NarrowRays, GradeAndPassTheNoteTheyMeet) {
    const RayCase& c = GetParam();
    startPlaying();
    platform::GameObject& at = check(true, TypeNote::Left);
    std::vector<platform::Ref<NoteLumbra2p>> notes;
    // The offsets are written x first but place() takes the height first, hence d.y before d.x.
    // Each call also runs a frame with the clock stopped, so notes placed earlier keep their
    // spots.
    for (platform::Vec2 d : c.notes) notes.emplace_back(&place(true, TypeNote::Left, at, d.y, d.x));
    trace.clear();
    // Asking for the grade must not use up the note: the tap below still has to find it and move
    // the balance by exactly one.
    EXPECT_EQ(game().RaycastNote(at.transform().position()), c.grade);
    tap(true, TypeNote::Left);
    engine.Step(0.1);
    // Only the note at index passed may be gone; with -1 no index matches, so each note has to
    // survive.
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(static_cast<bool>(notes[i]), static_cast<int>(i) != c.passed) << "note " << i;
    EXPECT_EQ(game().notesPass, c.passed >= 0 ? 6 : 5);
    if (c.grade > 0) {
        EXPECT_EQ(game().resultCheckLeft->GetInteger("Check"), c.grade);
    } else {
        EXPECT_TRUE(Traced("java").empty()) << "a tap that finds nothing does not vibrate";
        EXPECT_TRUE(Traced("anim").empty());
        EXPECT_TRUE(Traced("slider").empty());
    }
}

// The rays lie at the check point's height and one unit below and above it, so a note half a unit
// up slips between them. Their reach is lopsided: a note 0.9 to the left is met, one 0.6 to the
// right is not. With two notes in reach the centre ray decides first, then the low one, which is
// why the last two cases pass index 1 although index 0 was placed first.
INSTANTIATE_TEST_SUITE_P(Table, NarrowRays,
                         ::testing::Values(RayCase{"OnTheCheckPoint", {{0, 0}}, 1, 0},
                                           RayCase{"OneBelow", {{0, -1}}, 2, 0},
                                           RayCase{"OneAbove", {{0, 1}}, 2, 0},
                                           RayCase{"BetweenTheRays", {{0, 0.5f}}, 0, -1},
                                           RayCase{"JustLeftOfTheCheckPoint", {{-0.9f, 0}}, 1, 0},
                                           RayCase{"RightOfTheCheckPoint", {{0.6f, 0}}, 0, -1},
                                           RayCase{"MoreThanAUnitLeft", {{-1.6f, 0}}, 0, -1},
                                           RayCase{"CentreWinsOverOuter", {{0, -1}, {0, 0}}, 1, 1},
                                           RayCase{"LowRayBeforeHighRay", {{0, 1}, {0, -1}}, 2, 1}),
                         CaseName{});

TEST_F(Round2pFixture, PairsRiseMirroredAndTheirMissesOnlyAnimate) {
    startPlaying();
    const auto spawned = notesOnField();
    ASSERT_EQ(spawned.size(), 2u);
    const TypeNote lane = spawned[0]->typeNote;
    EXPECT_EQ(spawned[1]->typeNote, lane);
    EXPECT_NE(spawned[0]->isP1, spawned[1]->isP1);
    // Refs outlive the notes, which are destroyed during the long run below; the plain pointers in
    // spawned are not used after this.
    const std::vector<platform::Ref<NoteLumbra2p>> pair(spawned.begin(), spawned.end());
    run(0.1f);
    for (const auto& note : pair) {
        EXPECT_FLOAT_EQ(note->transform().position().x, check(note->isP1, lane).transform().position().x);
        EXPECT_FLOAT_EQ(note->transform().position().y, pair[0]->transform().position().y);
    }
    trace.clear();
    // With the frame above this makes 4.2 s, enough for the pair to rise past its check points
    // untouched and be removed as missed.
    run(4.1f);
    EXPECT_FALSE(pair[0]);
    EXPECT_FALSE(pair[1]);
    EXPECT_EQ(game().notesPass, 5);
    EXPECT_TRUE(Traced("slider").empty()) << "a miss leaves the bar alone";
    EXPECT_EQ(game().gameState, GameState::PLAYING);
    for (bool p1 : {true, false}) {
        EXPECT_TRUE(arrow(p1, lane).GetBool("Miss")) << p1;
        EXPECT_EQ(result(p1, lane).GetInteger("Check"), 3) << p1;
    }
    // Half a second clears both signs of a miss, whereas a passed note's arrow keeps glowing for a
    // full second.
    run(0.5f);
    for (bool p1 : {true, false}) {
        EXPECT_FALSE(arrow(p1, lane).GetBool("Miss")) << p1;
        EXPECT_EQ(result(p1, lane).GetInteger("Check"), 0) << p1;
    }
}

TEST_F(Round2pFixture, WeeksRollOnWithoutAPanelAndWrapToTheFirst) {
    startPlaying();
    struct Moment {
        float after;  // seconds since the previous moment
        size_t notes;
        const char* week;
    };
    // Week 0: two pairs a second apart; week 1: three pairs half a second apart; then week 0 again.
    const Moment moments[] = {{0, 2, "Week 0"},    {0.9f, 2, "Week 0"},  {0.1f, 4, "Week 0"},
                              {0.9f, 4, "Week 0"}, {0.1f, 6, "Week 1"},  {0.4f, 6, "Week 1"},
                              {0.1f, 8, "Week 1"}, {0.5f, 10, "Week 1"}, {0.4f, 10, "Week 1"},
                              {0.1f, 12, "Week 0"}};
    float t = 0;
    for (const Moment& m : moments) {
        run(m.after);
        t += m.after;
        EXPECT_EQ(notesOnField().size(), m.notes) << "at " << t << " s";
        EXPECT_EQ(ui().weekText->text(), m.week) << "at " << t << " s";
    }
    EXPECT_EQ(game().gameState, GameState::PLAYING);
    EXPECT_FALSE(ui().nextWeekPanel->activeSelf());
    EXPECT_TRUE(ui().buttonPanel->activeSelf());
    EXPECT_TRUE(game().instAudioSource->isPlaying());
    EXPECT_TRUE(game().voiceAudioSource->isPlaying());
}

TEST_F(Round2pFixture, WinOpensTheEndScreenOneIntervalLaterAndOnlyThenResets) {
    startPlaying();
    // Moves into week 1, whose interval is half a second, so the wait for the end screen can be
    // told from week 0's full second.
    run(2.0f);
    ASSERT_EQ(ui().weekText->text(), "Week 1");
    trace.clear();
    pass(true, 5);
    EXPECT_EQ(game().gameState, GameState::GAMEOVER);
    EXPECT_EQ(Traced("audio").back()["clip"], "button") << "the victory sound";
    // The five passes stopped the clock, so the interval that began with week 1's first pair has
    // its whole half second left: nothing opens after 0.4 s, and the end screen opens at 0.5 s.
    engine.clock().timeScale = 1;
    run(0.4f);
    EXPECT_FALSE(ui().endGameScreen->activeSelf());
    EXPECT_EQ(ui().weekText->text(), "Week 1") << "the week stays until the end screen opens";
    EXPECT_FLOAT_EQ(ui().notePass->value(), 10);
    EXPECT_TRUE(notesOnField().empty());
    run(0.1f);
    EXPECT_TRUE(ui().endGameScreen->activeSelf()) << "one interval of week 1 later";
    EXPECT_TRUE(winnerShown(0));
    EXPECT_EQ(ui().weekText->text(), "Week 0");
    // The reset puts the balance back to 5 only once the end screen is open; until then the bar
    // stays at the winner's 10.
    EXPECT_FLOAT_EQ(ui().notePass->value(), 5);
    EXPECT_EQ(game().gameState, GameState::GAMEOVER) << "the middle balance wins for nobody";
    run(1.0f);
    EXPECT_TRUE(notesOnField().empty()) << "no week follows a win";
    EXPECT_TRUE(game().instAudioSource->isPlaying()) << "the tracks play on after a win";
}

TEST_F(Round2pFixture, SecondRoundWonByTheOtherPlayerShowsOnlyTheLatestWinner) {
    startPlaying();
    pass(true, 5);
    engine.clock().timeScale = 1;
    // The win came in week 0, so the end screen needs that week's full interval of one second.
    run(1.0f);
    ASSERT_TRUE(ui().endGameScreen->activeSelf());
    EXPECT_TRUE(winnerShown(0));
    click("UI/EndGameScreen/Restart");
    EXPECT_TRUE(ui().inGameScreen->activeSelf());
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
    EXPECT_TRUE(game().isNewClip);
    EXPECT_FALSE(game().instAudioSource->isPlaying());
    trace.clear();
    click("UI/InGameScreen/TapToPlayPanel");
    std::vector<std::string> ops;
    // Leaves out the sound effects, so only the song's own sources remain. Exactly two plays are
    // expected, and a resumed track would show up as some other operation.
    for (const auto& line : Traced("audio"))
        if (line["path"] != "SOUND EFFECT") ops.push_back(line["op"]);
    EXPECT_EQ(ops, (std::vector<std::string>{"play", "play"})) << "the song starts from its beginning";
    EXPECT_EQ(game().gameState, GameState::PLAYING);
    EXPECT_EQ(notesOnField().size(), 2u);
    pass(false, 5);
    engine.clock().timeScale = 1;
    run(1.0f);
    EXPECT_TRUE(ui().endGameScreen->activeSelf());
    // Player one's display was shown after the first round, so the second win has to hide it as
    // well as show player two's.
    EXPECT_FALSE(winnerShown(0));
    EXPECT_TRUE(winnerShown(1));
    click("UI/EndGameScreen/Menu");
    EXPECT_TRUE(ui().homeScreen->activeSelf());
    EXPECT_FALSE(ui().endGameScreen->activeSelf());
    EXPECT_EQ(game().gameState, GameState::START);
    EXPECT_EQ(game().notesPass, 5);
    EXPECT_FALSE(game().voiceAudioSource->isPlaying());
}

}  // namespace
