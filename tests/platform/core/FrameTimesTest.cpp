/*
 * Runs a small offscreen renderer with a frame timer attached and reads back the log the timer
 * wrote. The engine lives in an inner block, so it and its modules are gone before the file is
 * read. A frame that is presented gives a data line, and a frame that rests gives a comment line;
 * both carry the frame number, which goes on counting through frames that are not drawn. The tests
 * check which numbers appear and how the times relate, not their sizes, which vary by machine.
 */
#include "platform/runtime/src/FrameTimes.h"

#include <gtest/gtest.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TemporaryDirectory.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/runtime/Options.h"

namespace coretest {
namespace {

// The data lines alone, without the comment lines that start with a hash.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("#")) lines.push_back(line);
    return lines;
}

// What another process reads to time its child's start to the first frame shown.
double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// An offscreen renderer of 64x36 in `engine`, each of its frames timed into `file`.
void Timed(platform::Engine& engine, const std::filesystem::path& file, std::shared_ptr<platform::RenderModule>& render,
           bool restWhenStill = false) {
    // The renderer is handed back through the reference, so that a test can steer it between
    // frames while the engine holds it too.
    render = std::make_shared<platform::RenderModule>(
        engine, std::make_unique<platform::OffscreenTarget>(platform::PixelSize{64, 36}));
    render->restWhenStill(restWhenStill);
    std::shared_ptr<platform::FrameTimes> times = platform::FrameTimes::Open(file.string());
    // A fatal check returns from this helper only, which is why the callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(times);
    times->Follow(engine, *render);
    // The order matters: one module of the timer goes in before the renderer and the timer itself
    // after it, so that the drawing lies between them.
    engine.AddModule(times->FrameStart());
    engine.AddModule(render);
    engine.AddModule(times);
}

TEST(FrameTimes, OneLineForEachPresentedFrame) {
    EXPECT_EQ(platform::ParseOptions({"--frame-times", "f.txt"}).frameTimes, "f.txt");
    platform::test::TemporaryDirectory dir;
    const double before = MonotonicSeconds();
    {
        platform::Engine engine;
        std::shared_ptr<platform::RenderModule> render;
        ASSERT_NO_FATAL_FAILURE(Timed(engine, dir.path() / "f.txt", render));
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
        // The third frame is therefore not drawn, while the fourth is, because a screenshot is
        // asked for. That leaves the numbers 1, 2 and 4.
        render->drawOnlyForScreenshots(true);
        engine.Step(1.0 / 60);
        render->RequestScreenshot((dir.path() / "shot.png").string());
        engine.Step(1.0 / 60);
    }
    const double after = MonotonicSeconds();
    const std::vector<std::string> lines = Lines(dir.path() / "f.txt");
    ASSERT_EQ(lines.size(), 3u) << "the third frame is not drawn";
    std::vector<long> frames;
    double lastPresent = before;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        long frame = 0;
        // The -1 stays in a number the line does not have, and then fails the checks below.
        double seconds = -1, sincePresent = -1, ofFrame = -1, work = -1, presentAt = -1;
        in >> frame >> seconds >> sincePresent >> ofFrame >> work >> presentAt;
        EXPECT_GE(seconds, 0) << line;
        EXPECT_GE(sincePresent, 0) << line;
        EXPECT_GE(ofFrame, 0) << line;  // an offscreen frame of nothing can take under 0.5 µs
        EXPECT_GE(work, 0) << line;
        // The work is a part of the whole frame, so it cannot be longer.
        EXPECT_LE(work, ofFrame) << line;
        // Present times are on the same monotonic clock as `before` and `after`: they must lie
        // between the two and not run backwards from line to line.
        EXPECT_GE(presentAt, lastPresent) << line;
        EXPECT_LE(presentAt, after) << line;
        lastPresent = presentAt;
        frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 4}));
    // A file in a folder that does not exist cannot be opened, and the result is then empty.
    EXPECT_FALSE(platform::FrameTimes::Open((dir.path() / "missing/f.txt").string()));
}

// A still screen rests: its frames are not presented and log a comment line with their work,
// until something drawn changes or a screenshot is asked for.
TEST(FrameTimes, RestedFramesLogTheirWorkInComments) {
    platform::test::TemporaryDirectory dir;
    {
        platform::Engine engine;
        std::shared_ptr<platform::RenderModule> render;
        ASSERT_NO_FATAL_FAILURE(Timed(engine, dir.path() / "f.txt", render, true));
        // Frame 1 is drawn, while 2 and 3 find nothing changed and rest.
        for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
        EXPECT_EQ(render->presents(), 1u) << "nothing changed after the first frame";
        render->RequestScreenshot((dir.path() / "shot.png").string());
        engine.Step(1.0 / 60);
        EXPECT_EQ(render->presents(), 2u) << "a screenshot's frame is drawn";
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "shot.png"));
        render->Redraw();
        engine.Step(1.0 / 60);
        EXPECT_EQ(render->presents(), 3u) << "drawn again when the window asks";
    }
    std::ifstream in(dir.path() / "f.txt");
    std::vector<long> presented, rested;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        // These lines begin with two words, the hash and "rested", which are read off before the
        // numbers.
        if (line.starts_with("# rested ")) {
            std::string hash, word;
            long frame = 0;
            double seconds = -1, work = -1;
            fields >> hash >> word >> frame >> seconds >> work;
            EXPECT_GE(seconds, 0) << line;
            EXPECT_GE(work, 0) << line;
            rested.push_back(frame);
        } else if (!line.starts_with("#")) {
            long frame = 0;
            fields >> frame;
            presented.push_back(frame);
        }
    }
    // Frame 4 is drawn for the screenshot and frame 5 for the redraw; together with the rested
    // ones, each of the five frames is logged once.
    EXPECT_EQ(presented, (std::vector<long>{1, 4, 5}));
    EXPECT_EQ(rested, (std::vector<long>{2, 3}));
}

}  // namespace
}  // namespace coretest
