// The home and settings screens as they are drawn on a 16:9 and a 4:3 screen and the smallest
// and widest windows: every button and label on the screen, and no button over another, in each
// state the screen shows (the settings' calibration under way and its result, whose panel covers
// the screen beneath).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace {

using platform::GameObject;
using platform::Rect;

struct MenuCase {
    const char* scene;
    int width, height;
    // Objects shown (true) or hidden before the check, by path.
    std::vector<std::pair<const char*, bool>> shown;
    const char* state;
    // What the player can reach: the whole interface, or a panel over it.
    const char* top = "UI";
};

std::string caseName(const MenuCase& c) {
    return std::string(c.scene) + "_" + c.state + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
}

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << caseName(c);
}

constexpr float slack = 0.5f;  // pixels of rounding

std::string show(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "]";
}

class MenuFit : public SceneFixture, public ::testing::WithParamInterface<MenuCase> {
protected:
    MenuFit() : SceneFixture("menufit") {}

    void SetUp() override {
        platform::Screen::size(GetParam().width, GetParam().height);
        engine.AddModule(std::make_shared<platform::UiModule>(engine));
        Load(LUMBRA_CONTENT_DIR, GetParam().scene, true);
        for (const auto& [path, active] : GetParam().shown) {
            GameObject* root = engine.Find("UI");
            ASSERT_NE(root, nullptr);
            platform::Transform* found = root->transform().Find(path);
            ASSERT_NE(found, nullptr) << path;
            found->gameObject().SetActive(active);
        }
        for (int i = 0; i < 3; ++i) engine.Step(0.1);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        platform::Screen::size(1280, 720);
    }

    // What the player sees of the interface: the shown objects with a component of type T.
    template <class T>
    std::vector<std::pair<std::string, Rect>> shownWith() {
        std::vector<std::pair<std::string, Rect>> found;
        const std::string top = GetParam().top;
        GameObject* root = engine.Find("UI");
        if (top != "UI") root = &root->transform().Find(top.substr(3))->gameObject();
        root->ForEachInTree([&](GameObject& o) {
            if (o.activeInHierarchy() && o.GetComponent<T>())
                found.emplace_back(o.path(), o.GetComponent<platform::RectTransform>()->screenRect());
        });
        return found;
    }
};

TEST_P(MenuFit, EveryButtonAndLabelIsOnTheScreenAndNoButtonLiesOverAnother) {
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    auto widgets = shownWith<platform::Button>();
    const auto buttons = widgets;
    for (auto& label : shownWith<platform::Text>()) widgets.push_back(label);
    for (const auto& [path, r] : widgets)
        EXPECT_TRUE(r.x >= -slack && r.y >= -slack && r.x + r.width <= screen.width + slack &&
                    r.y + r.height <= screen.height + slack)
            << path << " " << show(r);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Rect& a = buttons[i].second;
            const Rect& b = buttons[j].second;
            EXPECT_FALSE(a.x < b.x + b.width - slack && b.x < a.x + a.width - slack && a.y < b.y + b.height - slack &&
                         b.y < a.y + a.height - slack)
                << buttons[i].first << " " << show(a) << " over " << buttons[j].first << " " << show(b);
        }
}

std::vector<MenuCase> cases() {
    const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {960, 540}, {3840, 1600}};
    std::vector<MenuCase> out;
    for (const auto& [w, h] : sizes) {
        out.push_back({"MHome", w, h, {}, "home"});
        out.push_back({"Settings", w, h, {}, "screen"});
        out.push_back({"Settings", w, h, {{"Calibration", true}}, "calibrating", "UI/Calibration"});
        out.push_back({"Settings", w, h, {{"Calibration", true}, {"Calibration/Running", false},
                                          {"Calibration/Result", true}}, "result", "UI/Calibration"});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuFit, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
