// Taps judged at their own instants, through the executable: the grade of a tap at a given
// moment is the same at every frame rate, a lane rests after a tap that found no note, and
// pressing every lane over and over without looking loses the run.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

using nlohmann::json;

const std::string kStart = "2.0 click 01/Play\n2.5 click TapToPlayPanel\n";

std::string clickLeftAt(double at) {
    char line[48];
    std::snprintf(line, sizeof line, "%.4f click Left\n", at);
    return line;
}

// The grades player one's Left indicator showed for taps at `taps`, in order: 1 Perfect, 2 Good,
// 0 for a tap that passed nothing. A tap is judged in the frame it is due, at most a frame of
// the slowest rate tried (1/30 s) after its time.
std::vector<int> gradesOf(const GameRun& run, const std::vector<double>& taps) {
    std::vector<int> grades;
    for (double at : taps) {
        int grade = 0;
        for (const json& line : run.trace)
            if (line["ev"] == "anim" && line["path"] == "Checks/CheckLeft/ResultLeft" &&
                line["t"] >= at - 1e-9 && line["t"] < at + 0.034 &&
                (line["value"] == 1 || line["value"] == 2))
                grade = line["value"];
        grades.push_back(grade);
    }
    return grades;
}

class TapInstants : public GameRunTest, public ::testing::WithParamInterface<const char*> {
protected:
    // One tap on player one's Left at `at`, in the first notes of a round played at `fps`.
    int gradeAt(int fps, double at) {
        const std::string scene = GetParam();
        const GameRun run = Play("--scene " + scene + " --seed 1 --seconds 5 --fps " + std::to_string(fps),
                                 kStart + clickLeftAt(at));
        return gradesOf(run, {at}).front();
    }
    // Where the grade changes between `early` and `late` (whose grades differ), to a quarter
    // of a millisecond.
    double boundary(int fps, double early, double late) {
        const int before = gradeAt(fps, early);
        while (late - early > 0.00025) {
            const double mid = (early + late) / 2;
            (gradeAt(fps, mid) == before ? early : late) = mid;
        }
        return late;
    }
};

// A sweep of one tap across the first notes in steps of 5 ms finds where the grades change at
// 60 frames a second; each change lies within a millisecond at every other frame rate.
TEST_P(TapInstants, GradeBoundariesAgreeAtEveryFrameRate) {
    std::vector<std::pair<double, double>> changes;
    int last = gradeAt(60, 3.9);
    for (int step = 1; step < 200; ++step) {
        const double at = 3.9 + 0.005 * step;
        const int grade = gradeAt(60, at);
        if (grade != last) changes.emplace_back(at - 0.005, at);
        last = grade;
    }
    ASSERT_FALSE(changes.empty()) << "the sweep meets a note";
    for (const auto& [early, late] : changes) {
        std::vector<double> found;
        for (int fps : {30, 60, 144, 240}) found.push_back(boundary(fps, early, late));
        const auto [low, high] = std::ranges::minmax(found);
        EXPECT_LE(high - low, 0.001) << "the change between " << early << " and " << late << " s lies at "
                                     << found[0] << ", " << found[1] << ", " << found[2] << " and "
                                     << found[3] << " s at 30, 60, 144 and 240 frames a second";
    }
}

INSTANTIATE_TEST_SUITE_P(BothRounds, TapInstants, ::testing::Values("Round", "Round2p"));

// The rest as the round authored it.
double authoredRest() {
    std::ifstream in(std::string(LUMBRA_CONTENT_DIR) + "/scenes/Round.json");
    const json scene = json::parse(in);
    for (const json& object : scene["objects"])
        for (const json& component : object.value("components", json::array()))
            if (component.value("type", "") == "GameControllerLumbra") return component["restAfterEmptyTap"];
    return 0;
}

class LaneRest : public GameRunTest {
protected:
    std::vector<int> play(const std::vector<double>& taps) {
        std::string script = kStart;
        for (double at : taps) script += clickLeftAt(at);
        return gradesOf(Play("--scene Round --seed 1 --seconds 6", script), taps);
    }
};

// Around the third note: an early tap at 4.65 s finds nothing; taps in the rest after it judge
// nothing and start the rest again, and the first tap after the rest is judged as it would be
// alone.
TEST_F(LaneRest, ATapThatFoundNoNoteRestsTheLane) {
    const double rest = authoredRest();
    ASSERT_GE(rest, 0.15);
    ASSERT_LE(rest, 0.25);
    const double empty = 4.65;
    const double inRest = empty + rest / 2;
    const double after = inRest + rest + 0.01;
    ASSERT_EQ(play({empty}), std::vector<int>{0}) << "the tap finds no note";
    const int alone = play({inRest}).front();
    const int later = play({after}).front();
    ASSERT_NE(alone, 0) << "a tap there alone passes the note";
    ASSERT_NE(later, 0);

    EXPECT_EQ(play({empty, inRest}), (std::vector<int>{0, 0})) << "the lane rests";
    EXPECT_EQ(play({empty, inRest, after}), (std::vector<int>{0, 0, later})) << "the rest ends";
    EXPECT_EQ(play({empty, inRest, inRest + rest * 0.9, after}), (std::vector<int>{0, 0, 0, 0}))
        << "a tap in the rest starts it again";
    EXPECT_EQ(play({empty - 1.0, inRest}), (std::vector<int>{0, alone})) << "a rest long over";
}

// Every lane pressed ten times a second, and the cards' button every 2.9 s: the lanes rest for
// good, every note goes by and the first week is lost.
TEST_F(LaneRest, MashingLosesTheRun) {
    std::string script;
    for (int tenth = 1; tenth <= 600; ++tenth) {
        char line[96];
        std::snprintf(line, sizeof line, "%.1f key d\n%.1f key f\n%.1f key j\n%.1f key k\n", tenth / 10.0,
                      tenth / 10.0, tenth / 10.0, tenth / 10.0);
        script += line;
        if (tenth % 29 == 0) script += std::to_string(tenth / 10.0) + " key return\n";
    }
    const GameRun run = Play("--scene Round --seed 5 --seconds 60", script);
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", true}}))
        << "the round was played";
    EXPECT_TRUE(run.Has({{"ev", "audio"}, {"clip", "lose"}})) << "the run is lost within a minute";
    EXPECT_FALSE(run.Has({{"ev", "anim"}, {"path", "Checks/CheckLeft/ResultLeft"}, {"value", 2}}));
}

}  // namespace
