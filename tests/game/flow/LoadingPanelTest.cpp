// The bar's drawing from its fill, case by case, on a panel of four images.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CaseName.h"
#include "game/flow/LoadingPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using platform::GameObject;
using platform::Image;

// The fill of the whole-bar image first, then of the three segments. For a fill from 0 to 3 the
// first gets a third of it and each segment its own unit: 1.5 gives 0.5, then 1, 0.5 and 0.
struct Fills {
    float load, load1, load2, load3;
};

// The state before matters as much as the fill, since some fills must leave images as they were.
struct DrawCase {
    const char* name;
    Fills before;
    float fill;
    Fills after;
    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

class BarDrawing : public ::testing::TestWithParam<DrawCase> {
protected:
    // The engine is a member, so it is already built when this body creates the objects.
    BarDrawing() {
        panel = GameObject::Create("LoadingPanel").AddComponent<LoadingPanel>();
        auto image = [this](const char* name) {
            return GameObject::Create(name, &panel->transform()).AddComponent<Image>();
        };
        panel->load = image("Load");
        panel->load1 = image("Load1");
        panel->load2 = image("Load2");
        panel->load3 = image("Load3");
    }
    platform::Engine engine;
    LoadingPanel* panel = nullptr;
};

TEST_P(BarDrawing, FillsTheSegmentsOneAfterTheOther) {
    const DrawCase& c = GetParam();
    panel->load->fillAmount(c.before.load);
    panel->load1->fillAmount(c.before.load1);
    panel->load2->fillAmount(c.before.load2);
    panel->load3->fillAmount(c.before.load3);
    panel->fill = c.fill;
    // Called directly, with no engine step: a step would run the panel's start, which sets the
    // fill back to 0 and empties the bar.
    panel->Draw();
    EXPECT_NEAR(panel->load->fillAmount(), c.after.load, 1e-6);
    EXPECT_NEAR(panel->load1->fillAmount(), c.after.load1, 1e-6);
    EXPECT_NEAR(panel->load2->fillAmount(), c.after.load2, 1e-6);
    EXPECT_NEAR(panel->load3->fillAmount(), c.after.load3, 1e-6);
}

constexpr Fills empty{0, 0, 0, 0};
constexpr Fills half{0.5f, 1, 0.5f, 0};
constexpr Fills full{1, 1, 1, 1};

// A fill of 2 ends exactly on a boundary: the second segment is full and the third still 0. Fills
// above 3 and NaN must not touch an image, which is why those cases start from a half-filled bar.
// Going back from full to 0.3 redraws the whole bar and the first segment, but segments beyond the
// fill keep their 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarDrawing,
    ::testing::Values(DrawCase{"FirstStepOfALoad", empty, 0.3f, {0.1f, 0.3f, 0, 0}},
                      DrawCase{"HalfWay", empty, 1.5f, half},
                      DrawCase{"Done", empty, 3, full},
                      DrawCase{"SecondSegmentFull", empty, 2, {2.0f / 3, 1, 1, 0}},
                      DrawCase{"AboveThreeChangesNothing", half, 3.5f, half},
                      DrawCase{"NotANumberChangesNothing", half, std::numeric_limits<float>::quiet_NaN(), half},
                      DrawCase{"GoingBackKeepsTheLaterSegments", full, 0.3f, {0.1f, 0.3f, 1, 1}}),
    CaseName{});

TEST(LoadingPanelStart, EmptiesTheBar) {
    platform::Engine engine;
    auto* panel = GameObject::Create("LoadingPanel").AddComponent<LoadingPanel>();
    // The loop holds the addresses of the panel's own references, so assigning through them wires
    // up the panel itself.
    for (platform::Ref<Image>* image : {&panel->load, &panel->load1, &panel->load2, &panel->load3})
        *image = GameObject::Create("Image", &panel->transform()).AddComponent<Image>();
    // A leftover fill from an earlier load, which the first step has to clear along with the
    // images.
    panel->fill = 2.5f;
    engine.Step(0.02);
    EXPECT_EQ(panel->fill, 0);
    for (const Image* image : {panel->load.get(), panel->load1.get(), panel->load2.get(), panel->load3.get()})
        EXPECT_EQ(image->fillAmount(), 0);
}

}  // namespace
