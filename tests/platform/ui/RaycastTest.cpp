/*
 * Checks which widgets lie under a point, in what order, and whether a press would reach a given
 * button. Hits lists names from the topmost down: the canvas sorting order decides first, then the
 * hierarchy, where later siblings lie over earlier ones and children over their parents. Reaches
 * asks about one button and looks for widgets on canvases drawn over the button's own. The layouts
 * are boxes of x, y, width and height, so the expected answers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiTestSupport.h"

namespace uitest {
namespace {

using Names = std::vector<std::string>;

// Back (0, 0)-(400, 400) with its child Inner at (300, 300)-(350, 350); Front, a later
// sibling of Back, at (200, 200)-(600, 600).
class Overlap : public UiFixture {
protected:
    // The order of creation matters: Front is made after Back and so becomes the later sibling,
    // which puts it over Back and Inner alike.
    Overlap() {
        back = ImageBox("Back", {0, 0, 400, 400});
        inner = ImageBox("Inner", {300, 300, 50, 50}, &back->transform());
        front = ImageBox("Front", {200, 200, 400, 400});
    }
    Image* back;
    Image* inner;
    Image* front;
};

struct HitCase {
    Vec2 point;
    Names topmostFirst;
    friend void PrintTo(const HitCase& c, std::ostream* os) {
        *os << "(" << c.point.x << ", " << c.point.y << ")";
    }
};

class OverlapHits : public Overlap, public ::testing::WithParamInterface<HitCase> {};

TEST_P(OverlapHits, TopmostFirst) {
    EXPECT_EQ(Hits(GetParam().point), GetParam().topmostFirst);
}

// (250, 250) is inside Front and Back but short of Inner, which starts at 300; (320, 320) is
// inside all three. The last two points are corners and show that the edges count as hits at both
// ends.
INSTANTIATE_TEST_SUITE_P(Points, OverlapHits,
                         ::testing::Values(HitCase{{100, 100}, {"Back"}},
                                           HitCase{{250, 250}, {"Front", "Back"}},
                                           HitCase{{320, 320}, {"Front", "Inner", "Back"}},
                                           HitCase{{500, 500}, {"Front"}}, HitCase{{700, 700}, {}},
                                           HitCase{{0, 0}, {"Back"}}, HitCase{{600, 600}, {"Front"}}));

TEST_F(Overlap, InactiveDisabledAndNonTargetWidgetsAreNotHit) {
    // All three boxes contain (320, 320). Front is taken out in three ways, and the first two are
    // undone so that each is tested alone.
    const Names withoutFront{"Inner", "Back"};
    front->gameObject().SetActive(false);
    EXPECT_EQ(Hits({320, 320}), withoutFront);
    front->gameObject().SetActive(true);
    front->enabled(false);
    EXPECT_EQ(Hits({320, 320}), withoutFront);
    front->enabled(true);
    front->raycastTarget(false);
    EXPECT_EQ(Hits({320, 320}), withoutFront);
    // A hidden parent hides its children.
    back->gameObject().SetActive(false);
    // Front is still no raycast target here, so with Back and its child hidden nothing is left.
    EXPECT_EQ(Hits({320, 320}), Names{});
}

TEST_F(Overlap, TransparentWidgetsStillCatchPresses) {
    front->color({1, 1, 1, 0});
    EXPECT_EQ(Hits({500, 500}), Names{"Front"});
}

TEST_F(Overlap, LaterSiblingOrderDecides) {
    front->transform().SetAsFirstSibling();
    // Inner stays over Back because it is Back's child; only Front moves to the bottom.
    EXPECT_EQ(Hits({320, 320}), (Names{"Inner", "Back", "Front"}));
}

TEST_F(Overlap, CanvasSortingOrderComesBeforeHierarchyOrder) {
    GameObject& earlier = GameObject::Create("Earlier");
    earlier.transform().SetAsFirstSibling();
    auto* overlay = earlier.AddComponent<Canvas>();
    ImageBox("Popup", {0, 0, 1280, 720}, &earlier.transform());

    // Earlier comes first in the hierarchy, which alone would put Popup underneath, so Popup on
    // top shows that the sorting order wins.
    overlay->sortingOrder(1);
    EXPECT_EQ(Hits({100, 100}), (Names{"Popup", "Back"}));
    overlay->sortingOrder(-1);
    EXPECT_EQ(Hits({100, 100}), (Names{"Back", "Popup"}));
}

TEST_F(Overlap, TurnedAndFlattenedWidgetsAreHitWhereTheyAre) {
    // Turned a quarter about its corner (200, 200): it now covers (-200, 200)-(200, 600).
    front->transform().localRotation(90);
    EXPECT_EQ(Hits({500, 500}), Names{});
    // Seen from the corner, (100, 500) is (-100, 300); turned back a quarter it is (300, 100),
    // inside the 400 by 400 box.
    EXPECT_EQ(Hits({100, 500}), Names{"Front"});
    front->transform().localScale({0, 1, 1});
    EXPECT_EQ(Hits({100, 500}), Names{});
    // With no width left there is no area to hit, not even at the corner, which stays at (200,
    // 200).
    EXPECT_EQ(Hits({200, 200}), Names{"Back"});
}

TEST_F(Overlap, PointerOverAnyWidget) {
    EXPECT_TRUE(events().IsPointerOverGameObject({100, 100}));
    EXPECT_FALSE(events().IsPointerOverGameObject({700, 100}));
}

TEST_F(Overlap, CurrentEventSystemIsTheRunningEnginesOne) {
    EXPECT_EQ(EventSystem::current(), &events());
    ASSERT_TRUE(EventSystem::current()->IsPointerOverGameObject({100, 100}));
}

TEST_F(Overlap, WidgetsFollowTheScreenSize) {
    // Twice the size in both directions doubles the layout: Front now covers (400, 400)-(1200,
    // 1200), and Back ends at 800.
    Screen::size(2560, 1440);
    EXPECT_EQ(Hits({1100, 1100}), Names{"Front"});
    EXPECT_EQ(Hits({1300, 1300}), Names{});
}

// A button on the fixture's canvas, with a canvas drawn under it and two drawn over it; each
// case puts a widget over the button's centre on one of them (or on none).
struct CoverCase {
    const char* on;  // "", "below", "own", "over", "top"
    bool reaches;
};

class Covers : public UiFixture, public ::testing::WithParamInterface<CoverCase> {
protected:
    Canvas* CanvasAt(const std::string& name, int order) {
        auto* made = GameObject::Create(name).AddComponent<Canvas>();
        made->sortingOrder(order);
        return made;
    }
};

TEST_P(Covers, APressReachesAButtonUnlessACanvasDrawnOverItsOwnCoversIt) {
    // The button's canvas is drawn between Below at 0 and Over at 2, so there is a canvas on
    // either side of it.
    canvas->sortingOrder(1);
    std::map<std::string, Canvas*> canvases{{"below", CanvasAt("Below", 0)},
                                            {"own", canvas},
                                            {"over", CanvasAt("Over", 2)},
                                            {"top", CanvasAt("Top", 3)}};
    Button* button = ButtonBox("Target", {100, 100, 200, 100});
    // Widgets away from the button on every canvas, which cover nothing of it.
    for (const auto& [name, on] : canvases) ImageBox(name + " aside", {900, 500, 100, 100}, &on->transform());
    // Cover spans (150, 120)-(250, 170) and so contains the button's centre (200, 150). On the
    // button's own canvas it is a later sibling and lies over the button, yet that case still
    // counts as reached: only the canvases above matter.
    if (const std::string on = GetParam().on; !on.empty())
        ImageBox("Cover", {150, 120, 100, 50}, &canvases.at(on)->transform());
    EXPECT_EQ(events().Reaches(button->gameObject()), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(Canvases, Covers,
                         ::testing::Values(CoverCase{"", true}, CoverCase{"below", true}, CoverCase{"own", true},
                                           CoverCase{"over", false}, CoverCase{"top", false}));

}  // namespace
}  // namespace uitest
