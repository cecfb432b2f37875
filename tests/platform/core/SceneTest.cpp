/*
 * Loads small scenes from the test data at once, at the end of a frame or in the background, and
 * checks what is in the world afterwards. Most tests start from the scene Smoke, ask for another
 * and step the engine with chosen times, noting the active scene or the progress after each frame.
 * A background load climbs to 0.9 while it prepares, waits 0.6 s and then swaps the scenes. A load
 * that fails must report one error and leave the old scene whole. The fixture gathers the errors;
 * the recorders' journal and the trace show the order of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/resources/AssetPreparation.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;

// Owns the engine and the list of errors. Resources, the log and the journal are shared by the
// whole program, so they are set anew for each test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // Drops what an earlier test loaded before pointing to this test's content.
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/core");
        platform::SceneLoader::Install(engine);
        platform::Log::quiet(true);
        // Collects errors only, so that tests can count them exactly without being upset by milder
        // messages.
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors.emplace_back(text);
        });
        journal().clear();
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        platform::Log::listener({});
        platform::Log::quiet(false);
    }
    Engine engine;
    std::vector<std::string> errors;
};

TEST_F(SceneFixture, LoadResolvesReferencesByPath) {
    ASSERT_TRUE(engine.scenes().LoadNow("Linked"));
    GameObject* holder = engine.Find("Holder");
    ASSERT_NE(holder, nullptr);
    auto* recorder = holder->GetComponent<Recorder>();
    EXPECT_EQ(recorder->tag, "holder");
    EXPECT_EQ(recorder->count, 3);
    // Reached through its parent, because Inner is inactive and a search by the engine passes over
    // inactive objects.
    GameObject* inner =
        holder->transform().Find("Inner") ? &holder->transform().Find("Inner")->gameObject() : nullptr;
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_EQ(recorder->other.get(), inner);
    EXPECT_EQ(recorder->peer.get(), inner->GetComponent<Recorder>());
    // The two recorders point at each other, so at least one reference must be set after its
    // target has been made, whichever is built first.
    EXPECT_EQ(inner->GetComponent<Recorder>()->peer.get(), recorder);
    // Fields are set before anything wakes; the inactive child has not woken.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"holder.Awake", "holder.OnEnable", "r.Awake", "r.OnEnable"}));
}

TEST_F(SceneFixture, CopyOfTemplatePointsIntoTheCopy) {
    ASSERT_TRUE(engine.scenes().LoadNow("Linked"));
    // The template is reached by a reference held in the scene, not by a path.
    GameObject& note = *engine.Find("FromTemplate")->GetComponent<Recorder>()->other.get();
    EXPECT_TRUE(note.isTemplate());
    GameObject& parent = GameObject::Create("Field");
    parent.transform().position({10, 0, 0});
    GameObject& copy = platform::Instantiate(note, &parent.transform());
    GameObject& placed = platform::Instantiate(note, platform::Vec3{5, 5, 0}, 90, &parent.transform());

    auto* copied = copy.GetComponent<Recorder>();
    GameObject* arrow = &copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copied->tag, "note");
    // A reference to something inside the template must lead to the matching part of the copy,
    // while the check further down rules out the template's own arrow.
    EXPECT_EQ(copied->other.get(), arrow);
    EXPECT_EQ(copied->peer.get(), arrow->GetComponent<Recorder>());
    EXPECT_NE(copied->other.get(), &note.transform().GetChild(0)->gameObject());
    // Without a given position the copy keeps its place relative to the parent: the parent at (10,
    // 0, 0) and an offset of (1, 2, 0) give (11, 2, 0). The placed copy ends at exactly (5, 5, 0),
    // so a given position is in world space and is not shifted by the parent.
    EXPECT_EQ(copy.transform().position(), (platform::Vec3{11, 2, 0}));
    EXPECT_EQ(placed.transform().position(), (platform::Vec3{5, 5, 0}));
    EXPECT_FLOAT_EQ(placed.transform().rotation(), 90);
    EXPECT_EQ(copy.path(), "Field/Note");
    EXPECT_TRUE(copied->isActiveAndEnabled()) << "a copy comes alive in the call";
}

TEST_F(SceneFixture, LoadKeepsSurvivorsAndRemovesTheRest) {
    ASSERT_TRUE(engine.scenes().LoadNow("Linked"));
    GameObject* holder = engine.Find("Holder");
    platform::DontDestroyOnLoad(*holder);
    // A Ref turns empty when its object is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    platform::Ref<GameObject> template_ = engine.Find("FromTemplate");
    // Only asks for the load; the swap happens inside the Step below.
    engine.scenes().LoadScene("Second");
    EXPECT_NE(engine.Find("FromTemplate"), nullptr) << "a load waits for the end of the frame";
    engine.Step(0.1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Second");
    EXPECT_NE(engine.Find("Holder"), nullptr);
    EXPECT_NE(engine.Find("Other"), nullptr);
    EXPECT_FALSE(template_);
}

TEST_F(SceneFixture, AsyncLoadReportsProgressAndActivatesItself) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    auto op = engine.scenes().LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    std::vector<std::pair<float, bool>> seen;
    // Sampled before each step and once after the loop. The first step brings the progress to 0.9;
    // the next two add 0.3 s each, which makes the 0.6 s wait, so the third one finishes the load.
    for (int i = 0; i < 3; ++i) {
        seen.emplace_back(op->progress(), op->isDone());
        engine.Step(0.3);
    }
    seen.emplace_back(op->progress(), op->isDone());
    EXPECT_EQ(seen, (std::vector<std::pair<float, bool>>{{0, false}, {0.9f, false}, {0.9f, false}, {1, true}}))
        << "shown 0.6 s after the progress reached 0.9";
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Second");
}

// A module still decoding ahead for the scene being loaded (images, clips on other threads)
// holds the scene back past the usual 0.6 s, so that its first frame waits for nothing.
TEST_F(SceneFixture, AsyncLoadWaitsForWhatModulesDecodeAhead) {
    struct Decoding : platform::EngineModule {
        // Counts down at the end of each frame, so in the third frame one is still left when the
        // load asks. The 0.6 s are over by then, but the scene appears only in the fourth.
        int framesLeft = 3;
        bool preparingAhead() override { return framesLeft > 0; }
        void EndFrame() override { --framesLeft; }
    };
    auto decoding = std::make_shared<Decoding>();
    engine.AddModule(decoding);
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    auto op = engine.scenes().LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    std::vector<bool> done;
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step(0.3);
        done.push_back(op->isDone());
    }
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, true, true}))
        << "0.6 s after 0.9, and then only once nothing is decoding ahead";
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Second");
}

// The scene names two files of a prepared kind (one twice, one in capitals) and a template:
// read, two files, the template and the build are five steps, two a frame.
TEST_F(SceneFixture, AsyncLoadPreparesOverSeveralFramesWhileTheOldSceneGoesOn) {
    // Notes each file it is asked to prepare, so that the journal can show how often and how early
    // this happens.
    platform::AssetPreparation::Register(".probe", [](const std::string& path, bool) -> std::shared_ptr<const void> {
        journal().push_back("prepare " + path);
        return std::make_shared<int>(0);
    });
    std::vector<nlohmann::ordered_json> loads;
    platform::Trace::sink([&](const nlohmann::ordered_json& line) {
        if (line["ev"] == "sceneload") loads.push_back(line);
    });
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    auto op = engine.scenes().LoadSceneAsync("Prepared");
    ASSERT_NE(op, nullptr);
    // Asked for by index this time, and still the same operation comes back, so no second load
    // starts.
    EXPECT_EQ(engine.scenes().LoadSceneAsync(engine.scenes().BuildIndexOf("Prepared")), op)
        << "a second ask joins the load under way";
    struct Seen {
        long percent;
        bool done;
        std::string scene;
        bool built;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int frame = 0; frame < 5; ++frame) {
        // Short frames while preparing, then two of 0.3 s that make up the 0.6 s wait.
        engine.Step(frame < 3 ? 0.1 : 0.3);
        // The progress is kept as a rounded percentage, so that the comparison below does not hang
        // on float rounding.
        seen.push_back({std::lround(op->progress() * 100), op->isDone(), engine.scenes().activeScene()->name(),
                        engine.Find("Stage") != nullptr});
    }
    // The sink writes to a local list by reference, so it must be removed before the test ends.
    platform::Trace::sink({});
    // Preparing fills the first 0.9 in proportion to the steps done: 2 of 5 give 36, 4 of 5 give
    // 72 and all 5 give 90. The old scene stays and nothing of the new one can be found until the
    // last frame, when both change together.
    EXPECT_EQ(seen, (std::vector<Seen>{{36, false, "Smoke", false},
                                       {72, false, "Smoke", false},
                                       {90, false, "Smoke", false},
                                       {90, false, "Smoke", false},
                                       {100, true, "Prepared", true}}))
        << "shown 0.6 s of real time after the progress reached 0.9";
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.Find("Camera"), nullptr);
    // Guards the copy of the first two entries below, and asks for at least one more entry after
    // them.
    ASSERT_GE(journal().size(), 3u);
    const std::vector<std::string> prepared(journal().begin(), journal().begin() + 2);
    // The order of the two files is left open. The capital ending shows that the kind is matched
    // without regard to case.
    EXPECT_THAT(prepared, ::testing::UnorderedElementsAre("prepare files/a.probe", "prepare files/b.PROBE"));
    EXPECT_EQ(std::count_if(journal().begin(), journal().end(),
                            [](const std::string& entry) { return entry.starts_with("prepare"); }),
              2)
        << "each file once, before anything of the scene wakes";
    std::vector<std::string> ops;
    for (const auto& line : loads) ops.push_back(line["op"].get<std::string>());
    EXPECT_EQ(ops, (std::vector<std::string>{"start", "progress", "progress", "progress", "done"}));
    EXPECT_EQ(loads.front()["async"], true);
    // Entry 2 is the second progress line, after two frames of two steps each.
    EXPECT_EQ(loads[2]["steps"], 4);
    EXPECT_EQ(loads[2]["of"], 5);
}

// A scene whose files a browser page is still fetching: a load asked for at once goes on in the
// background, the old scene staying until the files are there and the scene is prepared.
TEST_F(SceneFixture, ALoadWaitingForItsFilesGoesOnInTheBackground) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    bool fetched = false;
    engine.scenes().preparer([&fetched](Engine& e, platform::Scene& scene, platform::ScenePreparation& preparation) {
        // Put in ahead of the usual steps, so nothing of the scene is prepared until the flag
        // turns true. The step refers to the preparation, which must therefore live until the step
        // has run.
        preparation.Add("fetch", [&preparation, &fetched] { preparation.WaitUntil([&fetched] { return fetched; }); });
        platform::SceneLoader::Prepare(e, scene, preparation);
    });
    engine.scenes().LoadScene("Second");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 6; ++frame) {
        // False for frames 0 to 2. Frame 3 prepares the scene, frames 4 and 5 make up the 0.6 s,
        // and the new scene shows after frame 5.
        fetched = frame >= 3;
        engine.Step(0.3);
        shown.push_back(engine.scenes().activeScene()->name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Smoke", "Smoke", "Smoke", "Smoke", "Smoke", "Second"}))
        << "prepared once fetched (frame 3), shown 0.6 s later";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneFixture, OfSeveralLoadsInOneFrameTheLastWins) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    std::vector<std::string> shown;
    platform::Trace::sink([&](const nlohmann::ordered_json& line) {
        if (line["ev"] == "scene") shown.push_back(line["name"].get<std::string>());
    });
    engine.scenes().LoadScene("Second");
    engine.scenes().LoadScene(2);
    engine.Step(0.1);
    platform::Trace::sink({});
    // One scene line in the trace, for index 2: the earlier request is dropped, not loaded and
    // then replaced.
    EXPECT_EQ(shown, std::vector<std::string>{"Linked"});
}

TEST_F(SceneFixture, ABrokenSceneLoadedAsynchronouslyEndsTheLoadAndTheOldSceneStays) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    auto op = engine.scenes().LoadSceneAsync("UnknownType");
    for (int frame = 0; frame < 3; ++frame) engine.Step(0.1);
    // Done here means ended, not shown: the progress stays below 0.9 because the preparation broke
    // off.
    EXPECT_TRUE(op->isDone());
    EXPECT_LT(op->progress(), 0.9f);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Smoke");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UnknownType.json: Root/Child: unknown component type"), std::string::npos);
    // The five objects of Smoke: Canvas, Menu, PlayButton, Hidden and Camera. The count would be
    // higher if parts of the broken scene remained.
    EXPECT_EQ(engine.AllObjects(true).size(), 5u);
}

TEST_F(SceneFixture, UnknownSceneIsAnErrorAndTheOldSceneStays) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    engine.scenes().LoadScene("Nowhere");
    engine.scenes().LoadScene(42);
    EXPECT_EQ(engine.scenes().LoadSceneAsync("Nowhere"), nullptr);
    engine.Step(0.1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Smoke");
    EXPECT_NE(engine.Find("Canvas/Menu/PlayButton"), nullptr);
    // One error for each of the three requests: the unknown name, the index out of range and the
    // asynchronous one, which also returns null.
    EXPECT_EQ(errors.size(), 3u);
}

struct BrokenCase {
    const char* scene;
    const char* message;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.scene; }
};

// SceneFixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class LoaderErrors : public SceneFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LoaderErrors, NameTheFileTheObjectAndTheField) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    EXPECT_FALSE(engine.scenes().LoadNow(GetParam().scene));
    // Exactly one error: a fault must not set off further messages, and the text below is read
    // from entry 0.
    ASSERT_EQ(errors.size(), 1u);
    const std::string file = std::string(LUMBRA_TEST_DATA_DIR "/core/scenes/") + GetParam().scene + ".json: ";
    EXPECT_EQ(errors[0], file + GetParam().message);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Smoke");
    EXPECT_NE(engine.Find("Camera"), nullptr);
    EXPECT_EQ(engine.AllObjects(true).size(), 5u) << "nothing of the broken scene is left behind";
}

// Each scene breaks in one way, and the message narrows it down as far as it can: a byte for bad
// syntax, otherwise the object's path with the component and field, or the item of a list. The
// scene names also serve as test names, so they must be made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Broken, LoaderErrors,
    ::testing::Values(BrokenCase{"BrokenJson", "not valid JSON (byte 28)"},
                      BrokenCase{"UnknownType", "Root/Child: unknown component type \"Spaceship\""},
                      BrokenCase{"UnknownField", "Root: Recorder.colour: no such field"},
                      BrokenCase{"BadReference", "Root: Recorder.other: no object 'Root/Missing'"},
                      BrokenCase{"WrongValue",
                                 "Root/Leaf: Recorder.count: expected a number, found \"three\""},
                      BrokenCase{"BadListItem", "Root: scale[1]: expected a number, found \"x\""},
                      BrokenCase{"HugeNumber", "not valid JSON: a number too large to hold"}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(SceneFixture, TraceShowsSceneObjectsAndChanges) {
    std::vector<nlohmann::ordered_json> lines;
    // Set before the load, so that the creation of the scene's own objects is caught.
    platform::Trace::sink([&](const nlohmann::ordered_json& line) { lines.push_back(line); });
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    engine.Find("Canvas/Menu")->SetActive(false);
    engine.Step(0.1);
    // Called between the two steps, and the trace line must carry that moment, not the end of the
    // next frame.
    platform::Destroy(engine.Find("Camera"));
    engine.Step(0.1);
    platform::Trace::sink({});
    std::vector<std::string> events;
    for (const auto& line : lines) {
        // Joins the event with its path or name, whichever the line has, such as "create
        // Canvas/Menu". The objects are expected depth first, each parent before its children.
        std::string e = line["ev"].get<std::string>();
        if (line.contains("path")) e += " " + line["path"].get<std::string>();
        if (line.contains("name")) e += " " + line["name"].get<std::string>();
        events.push_back(e);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"scene Smoke", "create Canvas", "create Canvas/Menu",
                                                "create Canvas/Menu/PlayButton", "create Canvas/Hidden",
                                                "create Camera", "active Canvas/Menu", "destroy Camera"}));
    EXPECT_EQ(lines.back()["frame"], 1) << "a destroy shows in the trace when it is called";
}

}  // namespace
}  // namespace coretest
