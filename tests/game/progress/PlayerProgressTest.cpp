// The player's progress as runs are added to it, and its stored text: bounded however long the
// game is played, kept whole across builds, and refused when it is not what the game writes.
#include <gtest/gtest.h>

#include <string>

#include "Tovi/storage/RecordText.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/RunRecord.h"

namespace {

using Text = Tovi::RecordJson<PlayerProgress>;

// A single-player run of `song` that reached `week` with `passes` passes in a row, each tap
// `late` ms late, and `misses` misses after them.
FinishedRun run(const char* song, int week, int passes, int misses = 4, float late = 10) {
    FinishedRun finished;
    finished.song = song;
    finished.title = std::string("Song ") + song;
    finished.mode = "1p";
    finished.results.weekReached = week;
    finished.results.weeksPassed = week;
    finished.results.secondsPlayed = 30;
    PlayerRun& one = finished.results.players[0];
    // The first pass and each third one after it is graded 2, the rest 1: twelve passes give grade
    // 2 at i = 0, 3, 6 and 9, so 4 Good and 8 Perfect, the counts the history is checked against.
    for (int i = 0; i < passes; ++i) one.Pass(i % 3 ? 1 : 2, late);
    // Misses come after the passes, so the streak left by the loop above is as long as `passes`
    // unless withStreak replaces it.
    for (int i = 0; i < misses; ++i) one.Miss();
    finished.goodMs = 120;
    finished.perfectMs = 50;
    return finished;
}

TEST(PlayerProgress, ARunCountsIntoTotalsBestsAndHistory) {
    PlayerProgress progress;
    // AddRun does two jobs: it adds the run to the progress and returns whether the run beat an
    // earlier best.
    EXPECT_FALSE(AddRun(progress, run("01", 2, 12))) << "the first run has nothing to beat";
    EXPECT_EQ(BestText(progress, "01", "1p"), "Best: week 2");
    EXPECT_EQ(BestText(progress, "02", "1p"), "") << "before the first run of a song";
    EXPECT_EQ(BestText(progress, "01", "2p"), "") << "each mode has its own bests";
    EXPECT_EQ(progress.runs, 1);
    EXPECT_EQ(progress.notesPassed, 12);
    EXPECT_DOUBLE_EQ(progress.secondsPlayed, 30);
    // Only passes leave a tap offset: the four misses of this run add nothing, so 12 and not 16.
    EXPECT_EQ(progress.taps.size(), 12u);
    ASSERT_EQ(progress.history.size(), 1u);
    EXPECT_EQ(progress.history[0].perfect, 8);
    EXPECT_EQ(progress.history[0].good, 4);
    EXPECT_EQ(progress.history[0].miss, 4);
    EXPECT_FLOAT_EQ(progress.history[0].meanMs, 10);
    EXPECT_FLOAT_EQ(progress.goodMs, 120);
}

// Replaces the streak that run() built up, so a case can vary it apart from the number of passes.
// The run is taken by value, so the caller's own stays as it was.
FinishedRun withStreak(FinishedRun finished, int streak) {
    finished.results.players[0].longestStreak = streak;
    return finished;
}

// The run to beat has week 2, 10 notes and a streak of 6. Each of the first three cases goes
// beyond it in one value and stays below in the other two: "a later week" has week 3 but only 5
// notes and a streak of 5. Equal values are no new best, and another song is not measured against
// this one.
TEST(PlayerProgress, ANewBestIsAWeekNotesOrStreakBeyondTheEarlierRuns) {
    const struct {
        const char* what;
        FinishedRun second;
        bool beaten;
    } cases[] = {
        {"a later week", run("01", 3, 5, 4), true},
        {"more notes passed", withStreak(run("01", 1, 11), 3), true},
        {"a longer streak", run("01", 1, 8, 0), true},
        {"the same again", withStreak(run("01", 2, 10), 6), false},
        {"a worse run", run("01", 1, 3, 4), false},
        {"another song's first run", run("02", 5, 30, 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh progress for each case, or a best set by one case would raise the bar for the
        // next.
        PlayerProgress progress;
        // Ten passes, broken once by a miss: the streak to beat is 6.
        AddRun(progress, withStreak(run("01", 2, 10), 6));
        EXPECT_EQ(AddRun(progress, c.second), c.beaten);
    }
}

TEST(PlayerProgress, TwoPlayersCountWinsOfEachSide) {
    PlayerProgress progress;
    for (int winner : {1, 2, 1}) {
        FinishedRun round = run("01", 1, 5, 0);
        // run() marks its result "1p", so the mode has to be replaced before AddRun files the run
        // under the two-player bests.
        round.mode = "2p";
        round.winner = winner;
        AddRun(progress, round);
    }
    EXPECT_EQ(BestText(progress, "01", "2p"), "Wins: 2 - 1");
    EXPECT_EQ(BestText(progress, "01", "1p"), "");
}

TEST(PlayerProgress, AThousandRunsKeepTheRecordSmallAndItReadsBackTheSame) {
    PlayerProgress progress;
    // Even rounds play the own song and odd ones "01", so the own song sees only weeks 0, 2, 4, 6
    // and 8; that is why its best below is week 8 while the loop goes up to 9. With 40 passes a
    // run, 40,000 taps are offered in all.
    for (int i = 0; i < 1000; ++i) AddRun(progress, run(i % 2 ? "01" : "own:My Song.ogg:123456", i % 10, 40, 4, -37.25f));
    EXPECT_EQ(progress.taps.size(), PlayerProgress::kTaps);
    EXPECT_EQ(progress.history.size(), PlayerProgress::kRuns);
    // The count of runs is a plain total and goes on past the caps on the two lists above.
    EXPECT_EQ(progress.runs, 1000);
    const std::string text = Text::Text(progress);
    EXPECT_LT(text.size(), 64u * 1024) << "bytes after a thousand runs";
    PlayerProgress read;
    Text::Read(text, read);
    // Comparing the two texts, not chosen fields, makes a difference in anything written show up.
    EXPECT_EQ(Text::Text(read), text);
    EXPECT_EQ(BestText(read, "own:My Song.ogg:123456", "1p"), "Best: week 8");
}

TEST(PlayerProgress, MembersOfANewerBuildAreKept) {
    PlayerProgress progress;
    Text::Read(R"({"runs":3,"medals":{"gold":2},"bests":[{"song":"01","mode":"1p","runs":1,"week":4,"stars":5}]})",
               progress);
    // The added run is of the same song and mode as the stored best, so the entry that holds
    // "stars" is itself updated and must still keep the member it doesn't know. Week 1 doesn't
    // replace the stored week 4.
    AddRun(progress, run("01", 1, 3));
    const std::string text = Text::Text(progress);
    EXPECT_NE(text.find(R"("medals":{"gold":2})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("stars":5)"), std::string::npos) << text;
    EXPECT_EQ(progress.runs, 4);
    EXPECT_EQ(BestText(progress, "01", "1p"), "Best: week 4");
}

TEST(PlayerProgress, ATextThatIsNotProgressIsRefusedWithWhatIsWrong) {
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"not json", "parse"},
        {"[1,2]", "not a JSON object"},
        {R"({"runs":-1})", "runs"},
        {R"({"runs":1.5})", "runs"},
        {R"({"notesPassed":"many"})", "notesPassed"},
        {R"({"secondsPlayed":1e300})", "secondsPlayed"},
        {R"({"taps":[1,"x"]})", "taps[1]"},
        {R"({"taps":[1e9]})", "taps[0]"},
        {R"({"taps":{}})", "taps"},
        {R"({"bests":[{"mode":"1p"}]})", "bests[0].song"},
        {R"({"bests":[{"song":"01","week":-3}]})", "bests[0].week"},
        {R"({"bests":[{"song":")" + std::string(5000, 'x') + R"("}]})", "bests[0].song"},
        {R"({"history":[7]})", "history[0]"},
        {std::string(70, '[') + std::string(70, ']'), "deeper"},
        {R"({"bests":[],"pad":")" + std::string(PlayerProgress::kMaxText, ' ') + R"("})", "bytes"},
    };
    // Each text must make Read throw, with a message that holds the fragment in `says`; for a bad
    // member that is its path, down to the index in a list. In the last case the padding alone is
    // kMaxText long, so the whole text is just over the limit.
    for (const auto& c : cases) {
        // Cut to 60 characters, since two of the texts are thousands of characters or longer and
        // would flood a failure's output.
        SCOPED_TRACE(c.text.substr(0, 60));
        PlayerProgress progress;
        try {
            Text::Read(c.text, progress);
            // Reached only when Read returns without throwing.
            ADD_FAILURE() << "read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(progress.runs, 0) << "nothing is taken from a refused record";
    }
}

}  // namespace
