/*
 * Loads the "Menu" scene from the test data and checks that its authored values arrive in live UI
 * components and that an authored click works. The fixture's constructor does the loading, so each
 * test starts with a fresh scene and looks widgets up by path. Expected numbers mirror the scene
 * data and must change along with it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

namespace uitest {
namespace {

class Authored : public UiFixture {
protected:
    // The order matters: UI types, content directory and loader must be in place before LoadNow()
    // uses them. EXPECT is used because gtest's ASSERT macros return from the function and do not
    // compile in a constructor.
    Authored() {
        RegisterUiTypes();
        Resources::Clear();
        Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/ui");
        SceneLoader::Install(engine);
        EXPECT_TRUE(engine.scenes().LoadNow("Menu"));
    }
    // Gives null both when the path leads to no object and when the object lacks the component, so
    // the two cases look alike to the caller.
    template <class T>
    T* Find(const char* path) {
        GameObject* object = engine.Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(Authored, SceneSetsEveryWidgetsFields) {
    auto* menu = Find<Canvas>("Canvas");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->matchWidthOrHeight(), 1);
    EXPECT_EQ(menu->sortingOrder(), 2);

    auto* open = Find<Button>("Canvas/Open");
    ASSERT_NE(open, nullptr);
    // The button must refer to the very Image instance on its own object, not to an equal copy.
    EXPECT_EQ(open->targetGraphic(), Find<Image>("Canvas/Open"));
    EXPECT_EQ(open->colors().pressedColor, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    EXPECT_EQ(open->colors().normalColor, ColorBlock{}.normalColor);
    EXPECT_EQ(open->GetComponent<RectTransform>()->screenRect(), (Rect{100, 100, 200, 80}));

    auto* week = Find<Text>("Canvas/Week");
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->text(), "Week 0");
    EXPECT_EQ(week->fontSize(), 32);
    EXPECT_EQ(week->alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(week->raycastTarget());

    auto* fill = Find<Image>("Canvas/Bar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillMethod(), ImageFill::Horizontal);
    EXPECT_EQ(fill->fillOrigin(), 1);
}

TEST_F(Authored, SliderShowsItsAuthoredValueOnceAlive) {
    // The test itself sets no value, so 0.25 must have reached the fill image through loading the
    // scene.
    EXPECT_FLOAT_EQ(Find<Image>("Canvas/Bar/Fill")->fillAmount(), 0.25f);
    const Rect bar = Find<RectTransform>("Canvas/Bar")->screenRect();
    EXPECT_EQ(bar, (Rect{20, 700, 1240, 20}));
}

TEST_F(Authored, AuthoredClickShowsThePanel) {
    // Panel starts inactive and is looked up through its parent's transform, not by a full path
    // from the engine.
    Transform* found = engine.Find("Canvas")->transform().Find("Panel");
    ASSERT_NE(found, nullptr);
    GameObject* panel = &found->gameObject();
    ASSERT_FALSE(panel->activeSelf());
    // The point lies inside Open, which covers x 100 to 300 and y 100 to 180. Press and release
    // use the same pointer and place, which makes them a click.
    events().Press(0, {150, 120});
    events().Release(0, {150, 120});
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Hits({150, 120}), (std::vector<std::string>{"Open", "Panel"}));
}

}  // namespace
}  // namespace uitest
