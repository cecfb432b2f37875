/*
 * Checks the rules of a round by calling the controller's and the UI's methods directly, with no
 * real input. RoundFixture supplies the engine, the notes placed by hand and the trace; a test
 * then advances time in steps and reads counters, animator parameters, screens and traced audio or
 * Java calls. A tap is graded by rays around a lane's check point, hits move the run to its next
 * week, and misses end it. Order matters throughout: with the clock stopped notes stand still, so
 * several tests place notes and tap first and set timeScale to 1 before they wait for a timed
 * effect.
 */
#include <functional>
#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "RoundFixture.h"
#include "platform/core/Screen.h"

namespace {

using GameState = GameControllerLumbra::GameState;

TEST_F(RoundFixture, StartOpensHomeAtWeekZeroAndPlacesCheckPointsOnTheButtons) {
    EXPECT_TRUE(ui().homeScreen->activeSelf());
    EXPECT_EQ(ui().weekText->text(), "Week 0");
    EXPECT_FLOAT_EQ(ui().notePass->maxValue(), 2);
    EXPECT_FLOAT_EQ(ui().noteMiss->maxValue(), 4);
    EXPECT_EQ(check(TypeNote::Up).transform().position(), ui().up->transform().position());
}

// The empty Java trace matters as much as the silent audio, because that is where a hit's
// vibration would appear.
TEST_F(RoundFixture, TapWithoutNoteChangesNothing) {
    game().RaycastLeft();
    EXPECT_EQ(game().notesPass, 0);
    EXPECT_TRUE(Traced("audio").empty());
    EXPECT_TRUE(Traced("java").empty());
    EXPECT_TRUE(Traced("anim").empty());
}

struct GradeCase {
    const char* name;
    std::vector<float> notes;  // heights above the check point
    // 1 when the centre ray meets a note, 2 when an outer ray does, 0 when none does; the lane's
    // Check parameter also takes 3, for a miss.
    int grade;
    int passed;  // index of the note passed, -1 for none
    friend void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }
};

class Grades : public RoundFixture, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(Grades, ThreeRaysGradeAndPassTheNoteTheyMeet) {
    // Refs are kept rather than plain references because a passed note is destroyed, after which
    // its Ref tests false.
    std::vector<platform::Ref<NoteLumbra>> notes;
    for (float dy : GetParam().notes) notes.emplace_back(&place(TypeNote::Left, dy, TypeNote::Left));
    // Grading alone must neither pass nor count the note: the tap that follows still finds it, and
    // notesPass ends at 1, not 2.
    EXPECT_EQ(game().RaycastNote(check(TypeNote::Left).transform().position()), GetParam().grade);
    game().RaycastLeft();
    // The step lets the passed note go; the clock is stopped, so the others stay where they were
    // placed.
    engine.Step(0.1);
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(static_cast<bool>(notes[i]), static_cast<int>(i) != GetParam().passed) << "note " << i;
    EXPECT_EQ(game().notesPass, GetParam().passed >= 0 ? 1 : 0);
    if (GetParam().grade > 0) {
        EXPECT_EQ(game().resultCheckLeft->GetInteger("Check"), GetParam().grade);
    }
}

// The rays leave gaps: a note at -1.4 meets the low ray and one at 0.3 the centre ray, but one at
// -1.0 meets neither and grades 0. With notes at -1.7 and 0 the centre is preferred, so index 1
// passes with grade 1 although index 0 was placed first. With 1.7 and -1.7 both outer rays have a
// note, and the low one passes, again index 1.
INSTANTIATE_TEST_SUITE_P(Table, Grades,
                         ::testing::Values(GradeCase{"OnTheCheckPoint", {0.3f}, 1, 0},
                                           GradeCase{"JustBelow", {-1.4f}, 2, 0},
                                           GradeCase{"JustAbove", {1.9f}, 2, 0},
                                           GradeCase{"BetweenTheRays", {-1.0f}, 0, -1},
                                           GradeCase{"CentreWinsOverOuter", {-1.7f, 0}, 1, 1},
                                           GradeCase{"LowRayBeforeHighRay", {1.7f, -1.7f}, 2, 1}),
                         CaseName{});

TEST_F(RoundFixture, HitVibratesSoundsAndAnimatesTheTappedLane) {
    place(TypeNote::Left, 0, TypeNote::Left);
    game().RaycastLeft();
    const auto java = Traced("java");
    ASSERT_FALSE(java.empty());
    EXPECT_EQ(java.back()["args"][0], nlohmann::ordered_json::parse(R"({"type":"long","value":200})"));
    const auto audio = Traced("audio");
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0]["clip"], "left");
    EXPECT_TRUE(game().aniLeft->GetBool("Pass"));
    engine.clock().timeScale = 1;
    run(0.5f);
    EXPECT_EQ(game().resultCheckLeft->GetInteger("Check"), 0) << "the grade shows for half a second";
    EXPECT_TRUE(game().aniLeft->GetBool("Pass"));
    run(0.5f);
    EXPECT_FALSE(game().aniLeft->GetBool("Pass")) << "the lane arrow glows for a second";
}

// The note belongs to the Up lane but lies within reach of Left's rays. The tapped lane's arrow
// glows, while the effect becomes a child of the Up check point.
TEST_F(RoundFixture, NeighbouringNoteMetFirstIsPassedAndItsLaneShowsTheEffect) {
    game().NotesPass(1);
    platform::Ref<NoteLumbra> neighbour = &place(TypeNote::Up, 0, TypeNote::Left, 1.0f);
    game().RaycastLeft();
    engine.clock().timeScale = 1;
    // Long enough for the note to be gone, yet short of the second for which the arrow glows.
    run(0.4f);
    EXPECT_FALSE(neighbour);
    EXPECT_TRUE(game().aniLeft->GetBool("Pass"));
    EXPECT_FALSE(game().aniUp->GetBool("Pass"));
    EXPECT_EQ(check(TypeNote::Up).transform().childCount(), 1) << "the week effect shows at the note's lane";
    EXPECT_EQ(check(TypeNote::Left).transform().childCount(), 0);
}

// The first note is on the field before any frame has run; the second is still absent at 0.9 s and
// there at 1.0 s.
TEST_F(RoundFixture, FirstNoteComesWithPlayAndTheNextOneIntervalLater) {
    ui().OnClick_Start();
    ui().OnClick_TapToPlay();
    EXPECT_EQ(game().gameState, GameState::PLAYING);
    EXPECT_EQ(notesOnField(), 1);
    run(0.9f);
    EXPECT_EQ(notesOnField(), 1);
    run(0.1f);
    EXPECT_EQ(notesOnField(), 2);
}

TEST_F(RoundFixture, StoppedClockHoldsNotesAndAtTheTopANoteMissesAtOnce) {
    NoteLumbra& still = place(TypeNote::Down, -3, TypeNote::Down);
    const float y = still.transform().position().y;
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(still.transform().position().y, y);
    EXPECT_EQ(game().notesMiss, 0);
    // No step follows, so the miss is already counted when place returns, even with the clock
    // stopped.
    place(TypeNote::Down, 20, TypeNote::Down);
    EXPECT_EQ(game().notesMiss, 1) << "a note that starts at its end misses on its first frame";
    EXPECT_EQ(game().resultCheckDown->GetInteger("Check"), 3);
    EXPECT_TRUE(game().aniDown->GetBool("Miss"));
}

// The first note needs between 3.9 and 4.2 s to reach the top. The second starts a second later,
// so the count is exactly 1 at the end.
TEST_F(RoundFixture, NotesRiseToTheTopInTheirDurationAndMiss) {
    ui().OnClick_Start();
    ui().OnClick_TapToPlay();
    run(3.9f);
    EXPECT_EQ(game().notesMiss, 0);
    run(0.3f);
    EXPECT_EQ(game().notesMiss, 1);
}

TEST_F(RoundFixture, FourthMissOfAnIncompleteWeekLosesTheRun) {
    ui().OnClick_Start();
    // A week other than 0 tells the two labels apart: the running label falls back to week 0 at
    // the loss, while the end screen must still name week 1.
    game().CurrentWeek(1);
    ui().OnClick_TapToPlay();
    for (int i = 0; i < 4; ++i) game().Miss(TypeNote::Right);
    EXPECT_EQ(game().gameState, GameState::GAMEOVER);
    EXPECT_EQ(ui().weekText->text(), "Week 0") << "the label goes back at once";
    EXPECT_FLOAT_EQ(ui().noteMiss->value(), 4);
    EXPECT_EQ(Traced("audio").back()["clip"], "button") << "the lose sound";
    // The full miss bar and the hidden end screen hold for the interval of one second: nothing has
    // changed at 0.9 s, and by 1.1 s the screen is up and both bars are empty.
    run(0.9f);
    EXPECT_FALSE(ui().endGameScreen->activeSelf());
    EXPECT_FLOAT_EQ(ui().noteMiss->value(), 4);
    EXPECT_EQ(notesOnField(), 0);
    run(0.2f);
    EXPECT_TRUE(ui().endGameScreen->activeSelf()) << "one first-week interval later";
    EXPECT_EQ(ui().weekReachedText->text(), "Reached week 1") << "the week the run was lost in";
    EXPECT_FLOAT_EQ(ui().noteMiss->value(), 0);
    EXPECT_FLOAT_EQ(ui().notePass->value(), 0);
    EXPECT_TRUE(game().instAudioSource->isPlaying()) << "the tracks play on after a loss";
    // Restarting is what stops the tracks, and isNewClip is set again, unlike after a passed week,
    // where they are only paused.
    ui().OnClick_Restart();
    EXPECT_FALSE(game().instAudioSource->isPlaying());
    EXPECT_TRUE(game().isNewClip);
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
    EXPECT_TRUE(ui().inGameScreen->activeSelf());
}

TEST_F(RoundFixture, MenuFromTheEndScreenGoesHome) {
    ui().OnClick_Start();
    ui().OnClick_TapToPlay();
    for (int i = 0; i < 4; ++i) game().Miss(TypeNote::Left);
    // Waits past the one-second delay, so that the end screen is up before its menu button is
    // used.
    run(1.1f);
    ui().OnClick_ListMenu();
    EXPECT_TRUE(ui().homeScreen->activeSelf());
    EXPECT_FALSE(ui().endGameScreen->activeSelf());
    EXPECT_FALSE(ui().nextWeekPanel->activeSelf());
    EXPECT_EQ(game().gameState, GameState::START);
    EXPECT_FALSE(game().voiceAudioSource->isPlaying());
}

struct WeekCase {
    const char* name;
    int weeks;
    int startWeek;
    int nextWeek;
    const char* hint;  // on the next-week card
    friend void PrintTo(const WeekCase& c, std::ostream* os) { *os << c.name; }
};

class PassedWeeks : public RoundFixture, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(PassedWeeks, OfferTheNextWeekAndResumeTheTracks) {
    // The length of the list decides which week is the last, and so whether passing it wraps to
    // week 0.
    game().listWeeks.resize(static_cast<size_t>(GetParam().weeks));
    ui().OnClick_Start();
    game().CurrentWeek(GetParam().startWeek);
    ui().OnClick_TapToPlay();
    const int maxNote = game().listWeeks[static_cast<size_t>(GetParam().startWeek)].maxNote;
    // Each turn places one note on the check point and taps it, so the last turn reaches maxNote
    // and pauses the round within the tap itself, before any frame runs.
    for (int i = 0; i < maxNote; ++i) {
        place(TypeNote::Left, 0, TypeNote::Left);
        game().RaycastLeft();
    }
    EXPECT_EQ(game().gameState, GameState::PAUSE);
    EXPECT_EQ(game().currentWeek, GetParam().nextWeek);
    EXPECT_EQ(ui().weekText->text(), "Week " + std::to_string(GetParam().nextWeek));
    EXPECT_FALSE(game().instAudioSource->isPlaying());
    engine.clock().timeScale = 1;
    run(1.0f);
    EXPECT_TRUE(ui().nextWeekPanel->activeSelf());
    EXPECT_EQ(ui().nextWeekHint->text(), GetParam().hint);
    EXPECT_FALSE(ui().buttonPanel->activeSelf());
    EXPECT_EQ(notesOnField(), 0);
    ui().OnClick_NextWeek();
    // Drops the audio rows of the first start, leaving those of the resume to be compared.
    trace.clear();
    ui().OnClick_TapToPlay();
    std::vector<std::string> ops;
    // Sound effects are left out, so the two remaining rows are one unpause for each music track.
    for (const auto& line : Traced("audio"))
        if (line["path"] != "SOUND EFFECT") ops.push_back(line["op"]);
    EXPECT_EQ(ops, (std::vector<std::string>{"unpause", "unpause"})) << "the tracks resume, not restart";
}

// With two weeks, passing week 0 leads to 1 and passing week 1 leads back to 0. A single week is
// also its own last week, so it stays at 0 and shows the wrap hint.
INSTANTIATE_TEST_SUITE_P(Table, PassedWeeks,
                         ::testing::Values(WeekCase{"FirstToSecond", 2, 0, 1, "The next week is faster"},
                                           WeekCase{"LastWrapsToFirst", 2, 1, 0,
                                                    "All weeks passed! Back to the first week"},
                                           WeekCase{"SingleWeekStaysAtZero", 1, 0, 0,
                                                    "All weeks passed! Back to the first week"}),
                         CaseName{});

struct ScaleCase {
    int height;
    float scale;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "screen height " << c.height; }
};

class ButtonPanelScale : public RoundFixture, public ::testing::WithParamInterface<ScaleCase> {};

// The screen size is shared static state, so it is put back to 1280 by 720 as soon as SetupScaleUI
// has read it.
TEST_P(ButtonPanelScale, FollowsTheScreenHeightWithinLimits) {
    platform::Screen::size(GetParam().height * 2, GetParam().height);
    ui().SetupScaleUI();
    platform::Screen::size(1280, 720);
    EXPECT_FLOAT_EQ(ui().buttonPanelRT->transform().localScale().x, GetParam().scale);
    EXPECT_FLOAT_EQ(ui().buttonPanelRT->transform().localScale().z, 1);
}

// The scale is the height over 1080, held between 1 and 1.3: 1188 gives 1.1 and 1404 gives 1.3,
// while 720 would give 0.67 and is raised to 1, and 2160 would give 2 and is cut to 1.3.
INSTANTIATE_TEST_SUITE_P(Table, ButtonPanelScale,
                         ::testing::Values(ScaleCase{720, 1}, ScaleCase{1080, 1}, ScaleCase{1188, 1.1f},
                                           ScaleCase{1404, 1.3f}, ScaleCase{2160, 1.3f}));

}  // namespace
