/*
 * Draws small scenes with the engine and checks the colour of chosen pixels in the captured frame.
 * A test builds its widgets first, then calls Frame, which steps the engine once and reads the
 * target back, and hands points of that picture to Shows. The scenes cover drawing order, button
 * tints, bordered sprites, partly filled images and text. Widgets are placed from the bottom left
 * and pixels read from the top left, so expected points are flipped in y.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "CaseName.h"
#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

::testing::AssertionResult Shows(const PixelBuffer& frame, int x, int y, Color expected) {
    const Color32 got = frame.at(x, y);
    // Rounds to the nearest of 0 to 255: 0.5 becomes 127.5 + 0.5 = 128. Alpha is not compared.
    const auto channel = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    const int want[] = {channel(expected.r), channel(expected.g), channel(expected.b)};
    const int have[] = {got.r, got.g, got.b};
    // A channel may be off by 2, which leaves room for rounding in the blend but not for a wrong
    // colour.
    for (int i = 0; i < 3; ++i)
        if (std::abs(want[i] - have[i]) > 2)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << have[0] << ", "
                                                 << have[1] << ", " << have[2] << ")";
    return ::testing::AssertionSuccess();
}

// Pixels are counted from the top left: the screen point (x, y) is pixel (x, 719 - y).
class Drawn : public UiFixture {
protected:
    Drawn() : UiFixture(true) {}
    // Changes made after this call are not in the returned picture; a test that needs them has to
    // call it again.
    PixelBuffer Frame() {
        engine.Step(1.0 / 60);
        return render->renderer().target().Capture();
    }
    Image* Plain(const std::string& name, Rect rect, Color color, Transform* parent = nullptr) {
        Image* image = ImageBox(name, rect, parent);
        image->color(color);
        return image;
    }
};

TEST_F(Drawn, CanvasCoversTheWorld) {
    auto* camera = GameObject::Create("Camera").AddComponent<Camera>();
    // The camera sees 7.2 units over 720 pixels, 100 pixels a unit. The pixel (50, 669) tested
    // below is about 5.9 units left of the centre and 3.1 below it, so the backdrop has to reach
    // at least that far.
    camera->orthographicSize(3.6f);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
    auto sprite = std::make_shared<const Sprite>(std::make_shared<const Texture>(pixels, "red"), 1.0f);
    GameObject::Create("Backdrop").AddComponent<SpriteRenderer>()->sprite(sprite);
    Plain("Panel", {100, 100, 200, 200}, blue);

    const PixelBuffer frame = Frame();
    // Screen point (200, 200), the middle of the panel; the next one, (50, 50), lies outside it
    // and shows the world.
    EXPECT_TRUE(Shows(frame, 200, 519, blue));
    EXPECT_TRUE(Shows(frame, 50, 669, red));
}

TEST_F(Drawn, LaterSiblingsAndChildrenDrawOnTop) {
    Image* back = Plain("Back", {100, 100, 200, 200}, green);
    Plain("Inner", {50, 50, 100, 100}, red, &back->transform());
    Plain("Front", {200, 200, 200, 200}, blue);

    const PixelBuffer frame = Frame();
    // The three points add one layer at a time. (120, 120) is on Back alone, (170, 170) also on
    // Inner, which covers (150, 150) to (250, 250), and (220, 220) on all three, where Front also
    // hides the child of its earlier sibling.
    EXPECT_TRUE(Shows(frame, 120, 599, green));
    EXPECT_TRUE(Shows(frame, 170, 549, red));
    EXPECT_TRUE(Shows(frame, 220, 499, blue));
}

TEST_F(Drawn, HigherSortingOrderDrawsOverAnEarlierCanvas) {
    Plain("Low", {100, 100, 200, 200}, green);
    auto* top = GameObject::Create("Top").AddComponent<Canvas>();
    Plain("High", {100, 100, 200, 200}, blue, &top->transform());
    // As first sibling this canvas would be drawn before the other and lie beneath it, so blue can
    // only come from the sorting order.
    top->transform().SetAsFirstSibling();
    top->sortingOrder(2);
    EXPECT_TRUE(Shows(Frame(), 200, 519, blue));
}

TEST_F(Drawn, ButtonStateTintsItsImage) {
    RecordingButton* button = ButtonBox("Play", {100, 100, 200, 200});
    // The press comes before the frame is drawn, and the pixel read is the pressed point itself.
    events().Press(0, {200, 200});
    EXPECT_TRUE(Shows(Frame(), 200, 519, button->colors().pressedColor));
}

// A 30 x 30 sprite with a 10-pixel border: red corners, green edges, a blue middle.
std::shared_ptr<Sprite> Framed() {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    const auto paint = [pixels](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Rect area{x, y, w, h};
        SDL_FillRect(pixels, &area, SDL_MapRGBA(pixels->format, r, g, b, 255));
    };
    // The order matters, as later fills paint over earlier ones: the green that neither the middle
    // nor the corners cover is what remains as edges.
    paint(0, 0, 30, 30, 0, 255, 0);
    paint(10, 10, 10, 10, 0, 0, 255);
    for (int x : {0, 20})
        for (int y : {0, 20}) paint(x, y, 10, 10, 255, 0, 0);
    auto sprite = std::make_shared<Sprite>(std::make_shared<const Texture>(pixels, "framed"));
    sprite->border({10, 10, 10, 10});
    return sprite;
}

// The image covers pixels x 100..299, y 520..619: the corners keep their 10 pixels, the edges
// and the middle stretch, and no seam shows between the pieces.
TEST_F(Drawn, ABorderedSpriteStretchesOnlyBetweenItsBorders) {
    Image* image = Plain("Card", {100, 100, 200, 100}, {1, 1, 1, 1});
    image->sprite(Framed());
    const PixelBuffer frame = Frame();
    // The outermost and innermost pixels of two opposite corners: a 10-pixel border on the left is
    // x 100..109, and on the right x 290..299.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{100, 520}, {109, 529}, {290, 610}, {299, 619}})
        EXPECT_TRUE(Shows(frame, x, y, red));
    // Just past the corners, one pixel clear of the boundary, where the stretched edges begin.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{111, 520}, {288, 619}, {100, 531}, {299, 608}})
        EXPECT_TRUE(Shows(frame, x, y, green));
    // The whole middle is walked, since a gap between two pieces could be a single pixel wide.
    for (int x = 110; x < 290; ++x) EXPECT_TRUE(Shows(frame, x, 570, blue)) << "a seam at x " << x;
    for (int y = 530; y < 610; ++y) EXPECT_TRUE(Shows(frame, 200, y, blue)) << "a seam at y " << y;
}

// A rectangle narrower than the two borders shrinks them alike.
TEST_F(Drawn, ABorderLargerThanTheImageShrinks) {
    Image* image = Plain("Chip", {100, 100, 10, 100}, {1, 1, 1, 1});
    image->sprite(Framed());
    const PixelBuffer frame = Frame();
    // The borders need 20 pixels and have 10, so they get 5 each and no middle is left: x 100..104
    // comes from the left edge, 105..109 from the right. Black at 112 shows that nothing spills
    // out.
    EXPECT_TRUE(Shows(frame, 102, 570, green));
    EXPECT_TRUE(Shows(frame, 107, 570, green));
    EXPECT_TRUE(Shows(frame, 112, 570, {0, 0, 0, 1}));
}

// What `origin` means depends on the fill: 0 and 1 are left and right for Horizontal, top and
// right for Radial. `lit` must be white and `dark` black.
struct FillCase {
    const char* name;
    ImageFill fill;
    int origin;
    float amount;
    std::vector<std::pair<int, int>> lit, dark;
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class Fills : public Drawn, public ::testing::WithParamInterface<FillCase> {};

// A white image over pixels x 100..299, y 520..619 (its centre at (200, 570)).
TEST_P(Fills, ShowThePartTheAmountReaches) {
    const FillCase& c = GetParam();
    Image* image = Plain("Bar", {100, 100, 200, 100}, {1, 1, 1, 1});
    image->fillMethod(c.fill);
    image->fillOrigin(c.origin);
    image->fillAmount(c.amount);
    const PixelBuffer frame = Frame();
    for (const auto& [x, y] : c.lit) EXPECT_TRUE(Shows(frame, x, y, {1, 1, 1, 1}));
    for (const auto& [x, y] : c.dark) EXPECT_TRUE(Shows(frame, x, y, {0, 0, 0, 1}));
}

using Points = std::vector<std::pair<int, int>>;

// Whole ignores its amount of 0.2, as it has no fill method. A radial fill runs clockwise from its
// origin: a quarter from the top lights the upper right, where (260, 540) lies, and a quarter from
// the right lights the lower right.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fills,
    ::testing::Values(
        FillCase{"Whole", ImageFill::None, 0, 0.2f, Points{{110, 530}, {290, 610}}, Points{{90, 530}}},
        FillCase{"HalfFromLeft", ImageFill::Horizontal, 0, 0.5f, Points{{150, 570}}, Points{{250, 570}}},
        FillCase{"HalfFromRight", ImageFill::Horizontal, 1, 0.5f, Points{{250, 570}}, Points{{150, 570}}},
        FillCase{"QuarterFromTop", ImageFill::Radial, 0, 0.25f, Points{{260, 540}},
                 Points{{140, 540}, {260, 600}, {140, 600}}},
        FillCase{"QuarterFromRight", ImageFill::Radial, 1, 0.25f, Points{{260, 600}},
                 Points{{260, 540}, {140, 540}, {140, 600}}},
        FillCase{"Empty", ImageFill::Horizontal, 0, 0, Points{}, Points{{110, 530}, {290, 610}}}),
    CaseName{});

TEST_F(Drawn, LabelIsDrawnInsideItsRectangleByItsAlignment) {
    Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    auto* label = Box("Week", {400, 300, 480, 120}).AddComponent<Text>();
    label->text("Week 3");
    label->fontSize(40);
    label->alignment(TextAnchor::MiddleCenter);

    const PixelBuffer frame = Frame();
    // The bounds start inside out, so the first lit pixel sets all four, and `right` stays -1 if
    // there is none.
    int left = frame.width, right = -1, top = frame.height, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.at(x, y).r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The rectangle spans pixels x 400..879, y 300..419.
    ASSERT_GE(right, 0) << "nothing was drawn";
    EXPECT_GE(left, 400);
    EXPECT_LE(right, 879);
    EXPECT_GE(top, 300);
    EXPECT_LE(bottom, 419);
    // The middle of 400..879 is about 640. The slack of 8 is for glyphs, whose ink is not even
    // around the centre of their line.
    EXPECT_NEAR((left + right) / 2.0, 640, 8);
    EXPECT_NEAR((top + bottom) / 2.0, 360, 8);
    // Rules out a stray line or speck that would pass the checks above.
    EXPECT_GT(bottom - top, 20);
}

}  // namespace
}  // namespace uitest
