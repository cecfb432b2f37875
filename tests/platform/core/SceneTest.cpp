#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::GameObject;

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/core");
        platform::SceneLoader::Install(engine);
        platform::Log::quiet(true);
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors.emplace_back(text);
        });
        journal().clear();
    }
    void TearDown() override {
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
    GameObject* inner =
        holder->transform().Find("Inner") ? &holder->transform().Find("Inner")->gameObject() : nullptr;
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_EQ(recorder->other.get(), inner);
    EXPECT_EQ(recorder->peer.get(), inner->GetComponent<Recorder>());
    EXPECT_EQ(inner->GetComponent<Recorder>()->peer.get(), recorder);
    // Fields are set before anything wakes; the inactive child has not woken.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"holder.Awake", "holder.OnEnable", "r.Awake", "r.OnEnable"}));
}

TEST_F(SceneFixture, CopyOfTemplatePointsIntoTheCopy) {
    ASSERT_TRUE(engine.scenes().LoadNow("Linked"));
    GameObject& note = *engine.Find("FromTemplate")->GetComponent<Recorder>()->other.get();
    EXPECT_TRUE(note.isTemplate());
    GameObject& parent = GameObject::Create("Field");
    parent.transform().position({10, 0, 0});
    GameObject& copy = platform::Instantiate(note, &parent.transform());
    GameObject& placed = platform::Instantiate(note, platform::Vec3{5, 5, 0}, 90, &parent.transform());

    auto* copied = copy.GetComponent<Recorder>();
    GameObject* arrow = &copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copied->tag, "note");
    EXPECT_EQ(copied->other.get(), arrow);
    EXPECT_EQ(copied->peer.get(), arrow->GetComponent<Recorder>());
    EXPECT_NE(copied->other.get(), &note.transform().GetChild(0)->gameObject());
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
    platform::Ref<GameObject> template_ = engine.Find("FromTemplate");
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
    for (int i = 0; i < 3; ++i) {
        seen.emplace_back(op->progress(), op->isDone());
        engine.Step(0.1);
    }
    seen.emplace_back(op->progress(), op->isDone());
    EXPECT_EQ(seen, (std::vector<std::pair<float, bool>>{{0, false}, {0.9f, false}, {1, true}, {1, true}}));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Second");
}

TEST_F(SceneFixture, UnknownSceneIsAnErrorAndTheOldSceneStays) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    engine.scenes().LoadScene("Nowhere");
    engine.scenes().LoadScene(42);
    EXPECT_EQ(engine.scenes().LoadSceneAsync("Nowhere"), nullptr);
    engine.Step(0.1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Smoke");
    EXPECT_NE(engine.Find("Canvas/Menu/PlayButton"), nullptr);
    EXPECT_EQ(errors.size(), 3u);
}

struct BrokenCase {
    const char* scene;
    const char* message;
};

class LoaderErrors : public SceneFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LoaderErrors, NameTheFileTheObjectAndTheField) {
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    EXPECT_FALSE(engine.scenes().LoadNow(GetParam().scene));
    ASSERT_EQ(errors.size(), 1u);
    const std::string file = std::string(LUMBRA_TEST_DATA_DIR "/core/scenes/") + GetParam().scene + ".json: ";
    EXPECT_EQ(errors[0], file + GetParam().message);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Smoke");
    EXPECT_NE(engine.Find("Camera"), nullptr);
    EXPECT_EQ(engine.AllObjects(true).size(), 5u) << "nothing of the broken scene is left behind";
}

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
    platform::Trace::sink([&](const nlohmann::ordered_json& line) { lines.push_back(line); });
    ASSERT_TRUE(engine.scenes().LoadNow("Smoke"));
    engine.Find("Canvas/Menu")->SetActive(false);
    engine.Step(0.1);
    platform::Destroy(engine.Find("Camera"));
    engine.Step(0.1);
    platform::Trace::sink({});
    std::vector<std::string> events;
    for (const auto& line : lines) {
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
