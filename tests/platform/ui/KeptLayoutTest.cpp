/*
 * Changes widgets between frames and checks that positions and hits keep up, although an unchanged
 * interface keeps its last layout. Frame steps the engine once, which is when a pending layout
 * shows in the transforms. The tests read the result from positions, from screen rectangles and
 * from Hits, which lists the widgets under a point from the top down.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

// The interface is laid out only when something changed, and kept in between: every change
// between two frames shows in the second.
class KeptLayout : public UiFixture {
protected:
    void Frame() { engine.Step(1.0 / 60); }
};

TEST_F(KeptLayout, AnUnchangedInterfaceIsNotLaidOutAgainUntilSomethingChanges) {
    GameObject& box = ImageBox("Box", {100, 100, 50, 50})->gameObject();
    Frame();
    // Written past the layout, which owns it: it stays while nothing changes.
    box.transform().localPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(box.transform().localPosition(), Vec3(0, 0, 0));
    // A new widget elsewhere is enough to have Box laid out again, which overwrites the position
    // set by hand. Its corner (100, 100) counted from the canvas centre (640, 360) gives (-540,
    // -260).
    ImageBox("Other", {300, 300, 50, 50});
    Frame();
    EXPECT_EQ(box.transform().localPosition(), Vec3(-540, -260, 0)) << "laid out again";
}

TEST_F(KeptLayout, WidgetsMadeShownHiddenMovedOrGoneBetweenFramesAreHitWhereTheyAreNow) {
    Image* back = ImageBox("Back", {100, 100, 200, 200});
    Frame();
    EXPECT_EQ(Hits({150, 150}), std::vector<std::string>{"Back"});

    GameObject& panel = GameObject::Create("Panel", &canvas->transform());
    ImageBox("Front", {100, 100, 100, 100}, &panel.transform());
    Frame();
    EXPECT_EQ(Hits({150, 150}), (std::vector<std::string>{"Front", "Back"}));

    panel.SetActive(false);
    Frame();
    EXPECT_EQ(Hits({150, 150}), std::vector<std::string>{"Back"});
    panel.SetActive(true);
    back->transform().SetAsLastSibling();
    Frame();
    EXPECT_EQ(Hits({150, 150}), (std::vector<std::string>{"Back", "Front"}));

    // Back now covers (400, 400) to (600, 600). No frame is stepped before the next two checks, so
    // Hits has to take in the move and the switch by itself.
    back->GetComponent<RectTransform>()->anchoredPosition({400, 400});
    back->enabled(false);
    EXPECT_EQ(Hits({150, 150}), std::vector<std::string>{"Front"}) << "at once, before the next frame";
    back->enabled(true);
    EXPECT_EQ(Hits({450, 450}), std::vector<std::string>{"Back"});

    Destroy(&panel);
    Frame();
    // Front went with its parent, and Back has moved away from this point.
    EXPECT_TRUE(Hits({150, 150}).empty());
}

TEST_F(KeptLayout, ACameraCanvasFollowsItsCameraAndTheScreen) {
    auto* camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera->orthographicSize(3.6f);
    canvas->renderMode(Canvas::RenderMode::ScreenSpaceCamera);
    GameObject& box = Box("Box", {640, 360, 10, 10});
    Frame();
    EXPECT_NEAR(box.transform().position().x, 0, 1e-4);

    // No widget is touched here: the camera's own move has to count as a change.
    camera->transform().position({5, 0, -10});
    Frame();
    EXPECT_NEAR(box.transform().position().x, 5, 1e-4) << "only the camera moved";

    // Twice the size doubles the canvas scale, so the box goes from pixel 640 to 1280 while its
    // world position stays.
    Screen::size(2560, 1440);
    Frame();
    EXPECT_NEAR(box.transform().position().x, 5, 1e-4);
    EXPECT_NEAR(box.GetComponent<RectTransform>()->screenRect().x, 1280, 0.01);
}

}  // namespace
}  // namespace uitest
