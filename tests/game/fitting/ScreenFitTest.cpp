// The shipped rounds on every landscape screen from 4:3 to 21:9 and beyond, 960 x 540 to
// 3840 x 1600: the camera's fitting and the interface's anchors keep every lane button and check
// point on the screen and clear of the counter panel, every label on the screen, the two
// players' halves mirrored, the backdrop over the whole view and the notes' way in and out
// beyond its edges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "ScreenSizes.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vec2;
using platform::Vec3;

using Size = ScreenSize;

struct FitCase {
    const char* scene;
    Size size;
    Size startedAt{};  // a window resized to `size` after the scene started at this size
};

std::string caseName(const FitCase& c) {
    std::string name =
        std::string(c.scene) + "_" + std::to_string(c.size.width) + "x" + std::to_string(c.size.height);
    if (c.startedAt.width)
        name += "_from_" + std::to_string(c.startedAt.width) + "x" + std::to_string(c.startedAt.height);
    return name;
}

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << caseName(c);
}

constexpr float slack = 0.5f;  // pixels of rounding

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - slack && b.x < a.x + a.width - slack && a.y < b.y + b.height - slack &&
           b.y < a.y + a.height - slack;
}

std::string show(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "]";
}

class ScreenFit : public SceneFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    ScreenFit() : SceneFixture("fitting") {}

    void SetUp() override {
        const Size start = GetParam().startedAt.width ? GetParam().startedAt : GetParam().size;
        platform::Screen::size(start.width, start.height);
        engine.AddModule(std::make_shared<platform::UiModule>(engine));
        Load(LUMBRA_CONTENT_DIR, GetParam().scene, true);
        // The controller places its check points after waiting a second for its screens.
        for (int i = 0; i < 14; ++i) engine.Step(0.1);
        platform::Screen::size(GetParam().size.width, GetParam().size.height);
        for (int i = 0; i < 2; ++i) engine.Step(0.1);
        camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        platform::Screen::size(1280, 720);
    }

    // Inactive objects too: the in-round panels are laid out before they are shown.
    GameObject& object(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* root = engine.Find(path.substr(0, slash));
        platform::Transform* found = root && slash != std::string::npos
                                         ? root->transform().Find(path.substr(slash + 1))
                                     : root ? &root->transform()
                                            : nullptr;
        if (!found) throw std::runtime_error(std::string(GetParam().scene) + " has no " + path);
        return found->gameObject();
    }
    Rect screen() const {
        return {0, 0, static_cast<float>(GetParam().size.width), static_cast<float>(GetParam().size.height)};
    }
    Rect widget(const std::string& path) {
        return object(path).GetComponent<platform::RectTransform>()->screenRect();
    }
    // The world bounds of a sprite, on the screen.
    Rect sprite(const std::string& path) {
        const GameObject& o = object(path);
        const platform::SpriteRenderer& r = *o.GetComponent<platform::SpriteRenderer>();
        const Vec3 scale = o.transform().lossyScale();
        const Vec2 size = r.sprite()->size();
        const Vec2 pivot = r.sprite()->pivot();
        const Vec3 at = o.transform().position();
        const Vec3 low = camera->WorldToScreenPoint(
            {at.x - size.x * scale.x * pivot.x, at.y - size.y * scale.y * pivot.y, 0});
        const Vec3 high = camera->WorldToScreenPoint(
            {at.x + size.x * scale.x * (1 - pivot.x), at.y + size.y * scale.y * (1 - pivot.y), 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // World units from the camera's centre to the view's edges.
    Vec2 halfView() const {
        const float size = camera->orthographicSize();
        return {size * static_cast<float>(GetParam().size.width) / static_cast<float>(GetParam().size.height),
                size};
    }
    std::vector<std::string> suffixes() const {
        return std::string(GetParam().scene) == "Round2p" ? std::vector<std::string>{"", "2"}
                                                          : std::vector<std::string>{""};
    }

    const platform::Camera* camera = nullptr;
    static constexpr const char* lanes[] = {"Left", "Up", "Down", "Right"};
};

TEST_P(ScreenFit, LaneButtonsAndCheckPointsAreOnTheScreenAndClearOfTheCounterPanel) {
    const Rect counter = widget("UI/InGameScreen/CountPanel");
    EXPECT_TRUE(inside(counter, screen())) << "counter panel " << show(counter);
    for (const std::string& suffix : suffixes())
        for (const char* lane : lanes) {
            const std::string name = lane + suffix;
            SCOPED_TRACE(name);
            const Rect button = widget("UI/InGameScreen/ButtonPanel/" + name);
            const Rect arrow = sprite("Checks/Check" + name + "/Ani" + name);
            const Vec3 check =
                camera->WorldToScreenPoint(object("Checks/Check" + name).transform().position());
            EXPECT_TRUE(inside(button, screen())) << "button " << show(button);
            EXPECT_TRUE(inside(arrow, screen())) << "check point " << show(arrow);
            EXPECT_FALSE(overlap(button, counter)) << "button " << show(button) << " under " << show(counter);
            EXPECT_FALSE(overlap(arrow, counter))
                << "check point " << show(arrow) << " under " << show(counter);
            EXPECT_NEAR(check.x, button.centre().x, 1) << "the button sits over its lane";
            EXPECT_NEAR(check.y, button.centre().y, 1);
        }
}

TEST_P(ScreenFit, EveryLabelAndButtonOfTheInterfaceIsOnTheScreen) {
    object("UI").ForEachInTree([&](GameObject& o) {
        if (!o.GetComponent<platform::Text>() && !o.GetComponent<platform::Button>()) return;
        const Rect r = o.GetComponent<platform::RectTransform>()->screenRect();
        EXPECT_TRUE(inside(r, screen())) << o.path() << " " << show(r);
    });
}

TEST_P(ScreenFit, TheBackdropFillsTheViewAndNotesComeAndGoBeyondIt) {
    const Vec2 half = halfView();
    const Vec3 centre = camera->transform().position();
    const Rect view = screen();
    const Rect window = sprite("Background/Window");
    EXPECT_TRUE(inside(view, window)) << "backdrop " << show(window);
    const Rect stage = sprite("Background/Stage");
    EXPECT_LE(stage.y, 0) << "the stage reaches the bottom edge " << show(stage);
    EXPECT_GE(stage.x + stage.width, view.width);
    EXPECT_LE(stage.x, 0);
    // A note is 1.28 units tall at most: it starts and ends out of sight.
    EXPECT_LT(object("NoteParent").transform().position().y, centre.y - half.y - 0.64f);
    EXPECT_GT(object("BorderTop").transform().position().y, centre.y + half.y + 0.64f);
    EXPECT_LE(sprite("Checks/CheckLeft/Track").y, 0) << "lane tracks run off the bottom";
    EXPECT_GE(sprite("Checks/CheckLeft/Track").y + sprite("Checks/CheckLeft/Track").height, view.height);
}

// The judges' windows are a note's collider crossing the rays, so they last as many seconds as
// the note's speed allows: a taller view lengthens the notes' trip, never their speed, and the
// first week is as forgiving on a tablet as on a phone.
TEST_P(ScreenFit, NotesRiseAtTheSpeedAuthoredForTheDesignScreen) {
    const bool twoPlayers = std::string(GetParam().scene) == "Round2p";
    const float authoredSeconds = twoPlayers ? GameControllerLumbra2p::Instance->listWeeks.at(0).durationNote
                                             : GameControllerLumbra::Instance->listWeeks.at(0).durationNote;
    const float authoredDistance = 2 * 7.5f;  // spawn and top as the scene places them, for 16:9
    platform::Pointer::Click(*engine.FindByPathSuffix("01/Play"));
    engine.Step(0.1);
    platform::Pointer::Click(*engine.FindByPathSuffix("TapToPlayPanel"));
    engine.Step(0.1);
    const platform::Transform& notes = object("NoteParent").transform();
    ASSERT_GT(notes.childCount(), 0);
    const platform::Transform& note = *notes.children().front();
    const float from = note.position().y;
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    EXPECT_NEAR((note.position().y - from) / 0.5f, authoredDistance / authoredSeconds, 0.01f);
}

class TwoPlayerFit : public ScreenFit {};

TEST_P(TwoPlayerFit, TheHalvesMirrorEachOther) {
    const float middle = camera->transform().position().x;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lanes[i]);
        const float one = object(std::string("Checks/Check") + lanes[i]).transform().position().x;
        const float two = object(std::string("Checks/Check") + lanes[3 - i] + "2").transform().position().x;
        EXPECT_NEAR(one - middle, middle - two, 1e-3);
        const Rect left = widget(std::string("UI/InGameScreen/ButtonPanel/") + lanes[i]);
        const Rect right = widget(std::string("UI/InGameScreen/ButtonPanel/") + lanes[3 - i] + "2");
        EXPECT_NEAR(left.centre().x, screen().width - right.centre().x, 1);
        EXPECT_NEAR(left.width, right.width, 0.5);
    }
    const Rect counter = widget("UI/InGameScreen/CountPanel");
    EXPECT_NEAR(counter.centre().x, screen().width / 2, 1);
}

// Windows dragged to the first four sizes from another shape while a round runs.
const FitCase resized[] = {{"", {1024, 768}, {2560, 1080}},
                           {"", {1280, 720}, {1024, 768}},
                           {"", {2400, 1080}, {1024, 768}},
                           {"", {2560, 1080}, {1280, 800}}};

std::vector<FitCase> cases(std::vector<const char*> scenes) {
    std::vector<FitCase> out;
    for (const char* scene : scenes) {
        for (const Size& size : kScreenSizes) out.push_back({scene, size});
        for (FitCase c : resized) out.push_back({scene, c.size, c.startedAt});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFit, ::testing::ValuesIn(cases({"Round", "Round2p"})),
                         [](const auto& info) { return caseName(info.param); });
INSTANTIATE_TEST_SUITE_P(Sizes, TwoPlayerFit, ::testing::ValuesIn(cases({"Round2p"})),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
