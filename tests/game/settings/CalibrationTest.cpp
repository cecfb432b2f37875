// The offsets as a player sets them on the settings screen, through the executable: the
// calibrations by taps at chosen instants (a script's lines, the keyboard) and by the bot that
// taps late, what is dropped, Accept, Cancel and the - and + buttons.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

// The panel opens with the click at 0.5 s; the first beat comes 1.5 s later, then one every 0.5 s.
constexpr double kOpened = 0.5;
constexpr double kFirstBeat = kOpened + 1.5;
constexpr int kBeats = 20;

std::string at(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", seconds);
    return text;
}

class Calibrating : public GameRunTest {
protected:
    nlohmann::json offsets() const {
        std::ifstream in(dataDir() / "(Offsets).ea");
        return nlohmann::json::parse(in);
    }
    static std::string resultText(const GameRun& run) {
        std::string text;
        for (const auto& line : run.trace)
            if (line["ev"] == "text" && line["path"] == "UI/Calibration/Result/ResultText") text = line["value"];
        return text;
    }
    // Opens the calibration with `button` and taps the pad `late` seconds after each beat
    // (nothing for a NaN), `press` the script's way of pressing it.
    static std::string tapping(const std::string& button, const std::vector<double>& late,
                               const std::string& press = "click Pad") {
        std::string script = at(kOpened) + " click " + button + "\n";
        for (size_t beat = 0; beat < late.size(); ++beat)
            if (!std::isnan(late[beat])) script += at(kFirstBeat + 0.5 * beat + late[beat]) + " " + press + "\n";
        return script;
    }
    static std::vector<double> steady(double late) { return std::vector<double>(kBeats, late); }
    static long clicks(const GameRun& run) {
        long played = 0;
        for (const auto& line : run.trace) played += line["ev"] == "audio" && line.value("clip", nlohmann::json()) == "click";
        return played;
    }
};

// The first four taps are far off and one later tap strays past 200 ms: neither counts.
TEST_F(Calibrating, TheMedianOfTheTapsThatCountIsTheInputOffsetOnceAccepted) {
    std::vector<double> late = {0.19, -0.18, 0.15, -0.1};
    for (int beat = 4; beat < kBeats; ++beat) late.push_back(beat % 2 ? 0.025 : 0.035);
    late[9] = 0.23;
    late[12] = 0.031;
    const double end = kFirstBeat + 0.5 * (kBeats - 1) + 0.5;
    const GameRun run = Play("--scene Settings --seconds " + at(end + 1),
                             tapping("CalibrateSound", late) + at(end) + " click AcceptButton\n");
    EXPECT_EQ(resultText(run), "Your taps come 31 ms late (15 taps counted)");
    EXPECT_EQ(clicks(run), kBeats);
    EXPECT_EQ(offsets(), nlohmann::json({{"inputMs", 31}, {"visualMs", 0}}));
    EXPECT_TRUE(run.Has({{"ev", "text"}, {"path", "UI/Screen/Timing/InputOffset"}, {"value", "31 ms late"}}));
}

// The picture's taps come late by both delays: what the sound's offset already explains is not
// the picture's.
TEST_F(Calibrating, ThePictureGivesTheVisualOffsetBeyondTheInputOffset) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "(Offsets).ea") << R"({"inputMs":20,"visualMs":0})";
    const double end = kFirstBeat + 0.5 * (kBeats - 1) + 0.5;
    const GameRun run = Play("--scene Settings --seconds " + at(end + 1),
                             tapping("CalibratePicture", steady(-0.015)) + at(end) + " click AcceptButton\n");
    EXPECT_EQ(resultText(run), "Your taps to the flash come 15 ms early (16 taps counted)");
    EXPECT_EQ(offsets(), nlohmann::json({{"inputMs", 20}, {"visualMs", -35}}));
    EXPECT_EQ(clicks(run), 0) << "the picture's calibration is silent";
}

TEST_F(Calibrating, CancelOrEscapeKeepsTheOffsetsAndNoTapNearABeatGivesNothingToAccept) {
    const double end = kFirstBeat + 0.5 * (kBeats - 1) + 0.5;
    Play("--scene Settings --seconds " + at(end + 1), tapping("CalibrateSound", steady(0.05)) + at(end) +
                                                          " click Result/CancelButton\n");
    EXPECT_EQ(offsets(), nlohmann::json({{"inputMs", 0}, {"visualMs", 0}}));
    Play("--scene Settings --seconds 4", tapping("CalibrateSound", std::vector<double>(3, 0.05)) + "3.2 key Escape\n");
    EXPECT_EQ(offsets(), nlohmann::json({{"inputMs", 0}, {"visualMs", 0}}));
    std::vector<double> off(kBeats, 0.24);
    const GameRun none = Play("--scene Settings --seconds " + at(end + 1),
                              tapping("CalibrateSound", off) + at(end) + " click AcceptButton\n");
    EXPECT_EQ(resultText(none), "No tap came near a beat: try again");
    EXPECT_EQ(offsets(), nlohmann::json({{"inputMs", 0}, {"visualMs", 0}}));
}

// Enter opens the focused calibration, taps the pad that has the focus, and accepts.
TEST_F(Calibrating, TheKeyboardAloneCalibrates) {
    const double end = kFirstBeat + 0.5 * (kBeats - 1) + 0.5;
    std::string script = tapping("CalibrateSound", steady(0.045), "key Return");
    script.replace(script.find("click CalibrateSound"), std::string("click CalibrateSound").size(), "key Return");
    const GameRun run = Play("--scene Settings --seconds " + at(end + 1), script + at(end) + " key Return\n");
    EXPECT_EQ(resultText(run), "Your taps come 45 ms late (16 taps counted)");
    EXPECT_EQ(offsets()["inputMs"], 45);
}

TEST_F(Calibrating, MinusAndPlusMoveAnOffsetBy5MsWithinItsRange) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "(Offsets).ea") << R"({"inputMs":240,"visualMs":-5})";
    Play("--scene Settings --seconds 2",
         "0.5 click InputPlus\n0.6 click InputPlus\n0.7 click InputPlus\n0.8 click VisualMinus\n0.9 click VisualPlus\n"
         "1.0 click VisualPlus\n");
    EXPECT_EQ(offsets(), nlohmann::json({{"inputMs", 250}, {"visualMs", 0}}));
}

// The bot taps every beat `latency` late: the sound calibrates to that latency within 3 ms, and
// the picture, tapped with the same delay, to no visual offset beyond it.
TEST_F(Calibrating, ABotTappingLateCalibratesToItsLatency) {
    for (const int latency : {0, 20, 40, 80}) {
        SCOPED_TRACE(std::to_string(latency) + " ms");
        ForgetData();
        const GameRun run = Play("--scene Settings --autoplay --seconds 30 --bot-latency " + at(latency / 1000.0));
        const nlohmann::json stored = offsets();
        EXPECT_LE(std::abs(stored["inputMs"].get<int>() - latency), 3) << stored;
        EXPECT_LE(std::abs(stored["visualMs"].get<int>()), 3) << stored;
        EXPECT_NE(run.output.find("autoplay: calibrated the sound to "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("autoplay: calibrated the picture to "), std::string::npos) << run.output;
    }
}

}  // namespace
