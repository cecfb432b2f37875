// The home scene's buttons on every screen the fitting tests use: each on the screen, and no two of
// them overlapping, so that every one can be tapped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "ScreenSizes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace {

using platform::Rect;

// Each size in kScreenSizes becomes one test case that builds its own engine, loads the scene at
// that size and steps it 0.3 seconds before anything is measured. The test then gathers the screen
// rectangles of the active buttons under "UI" and checks them against the screen's edges and
// against each other. The screen size is set through a static call rather than on the engine, so
// it goes in before the UI module and scene exist, and teardown puts 1280 x 720 back for later
// tests.
class HomeLayout : public SceneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    HomeLayout() : SceneFixture("home-layout") {}
    void SetUp() override {
        platform::Screen::size(GetParam().width, GetParam().height);
        engine.AddModule(std::make_shared<platform::UiModule>(engine));
        Load(LUMBRA_CONTENT_DIR, "MHome", true);
        for (int i = 0; i < 3; ++i) engine.Step(0.1);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        platform::Screen::size(1280, 720);
    }
};

std::string show(const std::string& path, const Rect& r) {
    return path + " [" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "]";
}

TEST_P(HomeLayout, EachIsOnTheScreenAndClearOfTheOthers) {
    std::vector<std::pair<std::string, Rect>> buttons;
    engine.Find("UI")->ForEachInTree([&](platform::GameObject& o) {
        // A button under an inactive parent is skipped too, as it can't be tapped and may share
        // space with a visible one.
        if (o.activeInHierarchy() && o.GetComponent<platform::Button>())
            buttons.emplace_back(o.path(), o.GetComponent<platform::RectTransform>()->screenRect());
    });
    // Without a minimum, an empty list would pass both loops unchecked.
    ASSERT_GE(buttons.size(), 5u);
    const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [path, r] = buttons[i];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height) << show(path, r);
        // Starting at i + 1 compares each pair once and never a button with itself: five buttons
        // make ten pairs.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Rect& o = buttons[j].second;
            // A gap along one axis is enough, and touching edges count as apart: a button at x 0,
            // 100 wide, clears one at x 100 because 100 <= 100.
            const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y ||
                               o.y + o.height <= r.y;
            EXPECT_TRUE(apart) << show(path, r) << " overlaps " << show(buttons[j].first, o);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeLayout, ::testing::ValuesIn(kScreenSizes),
                         [](const auto& info) {
                             // GoogleTest needs a distinct name for each case, such as 1024x768,
                             // so a size listed twice in kScreenSizes would clash.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
