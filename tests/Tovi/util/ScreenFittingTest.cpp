/*
 * Drives the two camera fitting components through a real Engine with a chosen Screen size and
 * checks the camera they leave behind. AspectRaito picks the filter entry whose width/height is
 * nearest the screen's and copies its size into the camera during a frame step. CameraAspect3D
 * instead shifts the camera along z as soon as its object wakes, without a step. The parameterised
 * tests take their numbers from tables, and the last test reads the same effects from the JSON
 * rows that Trace emits. In each test the Engine comes first, then the screen size, then the
 * objects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "CaseName.h"
#include "Tovi/util/AspectRaito.h"
#include "Tovi/util/CameraAspect3D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"
#include "platform/render/Camera.h"

namespace {

using platform::Camera;
using platform::Engine;
using platform::GameObject;

// One screen against one filter table. Each filter is read as width, height, orthographic size;
// size and logged are what the camera and the log must hold after the first frame.
struct NearestCase {
    const char* name;
    int screenWidth, screenHeight;
    std::vector<AspectFilter> filters;
    float size;
    const char* logged;
    // gtest finds this overload when it prints a parameter, so a failure shows the case's name
    // instead of raw bytes.
    friend void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }
};

class NearestFilter : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestFilter, SetsTheCameraOnceAndLogsTheEntry) {
    const NearestCase& c = GetParam();
    tovitest::LogCapture log;
    Engine engine;
    platform::Screen::size(c.screenWidth, c.screenHeight);
    GameObject& object = GameObject::Create("Main Camera");
    auto* camera = object.AddComponent<Camera>();
    // The table can be filled in after the component is added because the choice is made in the
    // first Step; a choice made while adding would see no filters and log an extra line.
    object.AddComponent<AspectRaito>()->filters = c.filters;
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size);
    // Comparing the whole list also proves that nothing else was logged.
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.logged});
    EXPECT_EQ(AspectRaito::instance(), object.GetComponent<AspectRaito>());

    // Swapping the sides makes another entry nearest in some cases, and the size of 1 is a marker
    // no case expects. If the component fitted again in the second frame, the marker would be
    // overwritten.
    platform::Screen::size(c.screenHeight, c.screenWidth);
    camera->orthographicSize(1);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 1) << "a later change of the screen waits for the next scene";
}

const NearestCase nearestCases[] = {
    {"SixteenByNine",
     1920,
     1080,
     {{4, 3, 6}, {16, 9, 5}, {2, 1, 4.5f}},
     5,
     "Width: 16, Height: 9, Aspect: 1.777778"},
    {"FourByThree",
     1024,
     768,
     {{4, 3, 6}, {16, 9, 5}, {2, 1, 4.5f}},
     6,
     "Width: 4, Height: 3, Aspect: 1.333333"},
    {"TwentyOneByNine",
     2560,
     1080,
     {{4, 3, 6}, {16, 9, 5}, {2, 1, 4.5f}},
     4.5f,
     "Width: 2, Height: 1, Aspect: 2"},
    {"SameProportionFirstWins",
     1280,
     720,
     {{16, 9, 5}, {32, 18, 7}},
     5,
     "Width: 16, Height: 9, Aspect: 1.777778"},
    {"EqualDistanceFirstWins", 1500, 1000, {{1, 1, 3}, {2, 1, 4}}, 3, "Width: 1, Height: 1, Aspect: 1"},
    {"ZeroWidthFirstIsAlwaysReplaced",
     1280,
     720,
     {{0, 9, 3}, {21, 9, 8}},
     8,
     "Width: 21, Height: 9, Aspect: 2.333333"},
    {"ZeroHeightAloneIsChosen", 1280, 720, {{16, 0, 7}}, 7, "Width: 16, Height: 0, Aspect: 0"},
    {"ZeroEntryLaterIsNeverNearer",
     1280,
     720,
     {{4, 3, 6}, {16, 0, 7}},
     6,
     "Width: 4, Height: 3, Aspect: 1.333333"},
    {"EmptyTable", 1280, 720, {}, 0, "Width: 0, Height: 0, Aspect: 0"},
};

// The last argument generates the test name suffixes; gtest requires them to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, NearestFilter, ::testing::ValuesIn(nearestCases), CaseName{});

// A window dragged to other proportions: the camera zooms again once another entry is nearest.
TEST(AspectRaitoFollowing, ZoomsAgainWhenTheNearestEntryChanges) {
    tovitest::LogCapture log;
    Engine engine;
    platform::Screen::size(1280, 720);
    GameObject& object = GameObject::Create("Main Camera");
    auto* camera = object.AddComponent<Camera>();
    auto* fitting = object.AddComponent<AspectRaito>();
    fitting->filters = {{4, 3, 7.5f}, {16, 9, 6}, {21, 9, 6}};
    fitting->followScreen = true;
    // Expected size and total log lines after each frame. 1000x760 is 1.316, still nearest 4:3, so
    // no line is added. Going from 2560x1080 to 1920x1080 keeps size 6 but changes the entry from
    // 21:9 to 16:9, and that alone adds the fourth line: the entry is compared, not the size.
    const struct {
        int width, height;
        float size;
        size_t lines;
    } steps[] = {{1280, 720, 6, 1},
                 {1024, 768, 7.5f, 2},
                 {1000, 760, 7.5f, 2},
                 {2560, 1080, 6, 3},
                 {1920, 1080, 6, 4}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        platform::Screen::size(step.width, step.height);
        engine.Step(0.1);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), step.size);
        EXPECT_EQ(log.texts().size(), step.lines);
    }
    EXPECT_EQ(log.texts().back(), "Width: 16, Height: 9, Aspect: 1.777778");
}

// A missing camera is reported through the error log with the object's name; the exception, if
// there is one, does not leave Step.
TEST(AspectRaitoAlone, WithoutACameraFailsAndChangesNothing) {
    tovitest::LogCapture log;
    Engine engine;
    GameObject& object = GameObject::Create("Camera Stand");
    object.AddComponent<AspectRaito>()->filters = {{16, 9, 5}};
    engine.Step(0.1);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("Camera Stand has no camera"), std::string::npos) << log.errors()[0];
}

struct DepthCase {
    const char* name;
    int screenWidth, screenHeight;
    float width, height, depth;
    float z;  // from a start of -10
    friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }
};

class DepthMove : public ::testing::TestWithParam<DepthCase> {};

// No Step is needed: SetActive(true) wakes the component, which records startZ and moves the
// camera before the call returns. The x and y checks make sure that the rest of the position
// survives.
TEST_P(DepthMove, ShiftsTheCameraAsTheScreenGetsNarrower) {
    const DepthCase& c = GetParam();
    Engine engine;
    platform::Screen::size(c.screenWidth, c.screenHeight);
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().localPosition({1, 2, -10});
    object.AddComponent<Camera>();
    // Fields are authored before the component wakes: a disabled add, then set, then enable.
    object.SetActive(false);
    auto* fit = object.AddComponent<CameraAspect3D>();
    fit->width = c.width;
    fit->height = c.height;
    fit->depth = c.depth;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(fit->startZ, -10);
    EXPECT_NEAR(object.transform().localPosition().z, c.z, 1e-3);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 2);
    EXPECT_EQ(fit->Cam, object.GetComponent<Camera>());
}

// The expected z is start + depth * (design aspect - screen aspect), with the difference held to
// 0..1. 1080x2340 gives 0.6 - 0.4615 = 0.1385, times 5 is 0.692, so z is -9.308. 1280x720 is wider
// than the design, the difference is negative and z stays -10. 500x1000 against 2000x1000 gives 2
// - 0.5 = 1.5, cut to 1, so z is -5. A negative depth turns the shift round: -3 * 0.444 ends at
// -11.333.
const DepthCase depthCases[] = {
    {"DefaultsOnLandscapeKeepTheStart", 1280, 720, 960, 1600, 5, -10},
    {"DefaultsOnATallPhone", 1080, 2340, 960, 1600, 5, -10 + 5 * (0.6f - 1080.0f / 2340)},
    {"ExactlyTheDesign", 960, 1600, 960, 1600, 5, -10},
    {"FourByThreeUnderSixteenByNine", 1024, 768, 16, 9, 5, -10 + 5 * (16.0f / 9 - 4.0f / 3)},
    {"AtMostTheWholeDepth", 500, 1000, 2000, 1000, 5, -5},
    {"NegativeDepthComesNearer", 1024, 768, 16, 9, -3, -10 - 3 * (16.0f / 9 - 4.0f / 3)},
};

INSTANTIATE_TEST_SUITE_P(Table, DepthMove, ::testing::ValuesIn(depthCases), CaseName{});

// Scripts check the fitting in the trace: a row at every zoom, and one when the camera moved
// during a frame's updates.
TEST(CameraTrace, ShowsZoomsAndMovesMadeByComponents) {
    std::vector<nlohmann::ordered_json> rows;
    platform::Trace::sink([&](const nlohmann::ordered_json& line) {
        if (line["ev"] == "camera") rows.push_back(line);
    });
    {
        Engine engine;
        platform::Screen::size(1080, 2340);
        GameObject& object = GameObject::Create("Main Camera");
        object.transform().localPosition({0, 0, -10});
        object.AddComponent<Camera>();
        // Added to an active object, so it wakes at once with its default design of 960x1600 and
        // depth 5.
        object.AddComponent<CameraAspect3D>();
        engine.Step(0.1);
        ASSERT_EQ(rows.size(), 1u) << "the move made on waking";
        EXPECT_EQ(rows[0]["path"], "Main Camera");
        EXPECT_EQ(rows[0]["orthographicSize"], 5);
        EXPECT_NEAR(rows[0]["position"][2].get<float>(), -10 + 5 * (0.6f - 1080.0f / 2340), 1e-4);

        object.AddComponent<AspectRaito>()->filters = {{16, 9, 5}};
        engine.Step(0.1);
        ASSERT_EQ(rows.size(), 2u) << "a zoom to the size it had is still a row";
        EXPECT_EQ(rows[1]["orthographicSize"], 5);

        object.transform().position({3, 0, -10});
        engine.Step(0.1);
        // The second frame has no movement and must add no row, which is why the count is 3 and
        // not 4.
        engine.Step(0.1);
        ASSERT_EQ(rows.size(), 3u);
        // The JSON library compares integers and floating-point numbers by value, so 3 matches
        // 3.0.
        EXPECT_EQ(rows[2]["position"], nlohmann::ordered_json::parse("[3, 0, -10]"));
    }
    platform::Trace::sink({});
}

}  // namespace
