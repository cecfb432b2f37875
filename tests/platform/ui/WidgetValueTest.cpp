/*
 * Exercises sliders, images and labels through their setters, then checks both the state that
 * results and the trace lines those setters leave behind. The bar fixture joins a slider to a fill
 * image, so a change of value can be followed from the slider to the fill's rectangle or fill
 * amount. Tests filter the fixture's shared trace by kind, so set-up lines have to be cleared
 * before the action whose exact lines are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "UiTestSupport.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

// A bar of 400 x 20 at (100, 100) with its fill rect stretched over it.
class Bar : public UiFixture {
protected:
    Bar() {
        GameObject& bar = Box("Bar", {100, 100, 400, 20});
        GameObject& fillObject = GameObject::Create("Fill", &bar.transform());
        fill = fillObject.AddComponent<RectTransform>();
        fill->anchorMin({0, 0});
        fill->anchorMax({1, 1});
        fill->sizeDelta({0, 0});
        fillImage = fillObject.AddComponent<Image>();
        slider = bar.AddComponent<Slider>();
        slider->fillRect(fill);
        // Drops what building the bar traced, so the tests count only lines from their own calls.
        trace.clear();
    }
    // Reduces each slider line to its value and maximum, in the order written, and checks on the
    // way that it names this bar.
    std::vector<std::pair<float, float>> tracedSlider() const {
        std::vector<std::pair<float, float>> out;
        for (const auto& line : Traced("slider")) {
            EXPECT_EQ(line["path"], "Canvas/Bar");
            out.emplace_back(line["value"].get<float>(), line["max"].get<float>());
        }
        return out;
    }
    RectTransform* fill;
    Image* fillImage;
    Slider* slider;
};

struct SliderCase {
    const char* name;
    std::function<void(Slider&)> act;
    float value, normalized;
    std::vector<std::pair<float, float>> traced;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
    // messages.
    friend void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }
};

class SliderValues : public Bar, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValues, KeepWithinTheRangeAndTraceOnlyChanges) {
    const SliderCase& c = GetParam();
    slider->maxValue(4);
    // Setting the maximum to 4 is preparation; its line must not count among the case's own.
    trace.clear();
    c.act(*slider);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
    EXPECT_EQ(tracedSlider(), c.traced);
}

using Traces = std::vector<std::pair<float, float>>;

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderValues,
    ::testing::Values(SliderCase{"WithinRange", [](Slider& s) { s.value(1); }, 1, 0.25f, Traces{{1, 4}}},
                      SliderCase{"AboveMaximum", [](Slider& s) { s.value(9); }, 4, 1, Traces{{4, 4}}},
                      SliderCase{"BelowMinimum", [](Slider& s) { s.value(-1); }, 0, 0, Traces{}},
                      SliderCase{"SameValueTwice",
                                 [](Slider& s) {
                                     s.value(2);
                                     s.value(2);
                                 },
                                 2, 0.5f, Traces{{2, 4}}},
                      SliderCase{"MaximumBelowValue",
                                 [](Slider& s) {
                                     s.value(3);
                                     // Lowering the maximum to 2 pulls the value down from 3, and
                                     // both changes share one line, {2, 2}.
                                     s.maxValue(2);
                                 },
                                 2, 1, Traces{{3, 4}, {2, 2}}},
                      SliderCase{"MaximumAlone", [](Slider& s) { s.maxValue(8); }, 0, 0, Traces{{0, 8}}},
                      SliderCase{"MinimumAlone",
                                 [](Slider& s) {
                                     s.value(2);
                                     // The fraction is measured from the minimum: (2 - 1) / (4 -
                                     // 1) = 1/3. The value stays 2, so no second line is expected.
                                     s.minValue(1);
                                 },
                                 2, 1.0f / 3, Traces{{2, 4}}},
                      SliderCase{"EmptyRange", [](Slider& s) { s.maxValue(0); }, 0, 0, Traces{{0, 0}}}),
    CaseName{});

TEST_F(Bar, FillRectStretchesToTheFraction) {
    slider->maxValue(4);
    slider->value(1);
    // A value of 1 out of 4 leaves a quarter of the bar's 400 units, 100, with the left edge
    // unmoved. The fill amount stays 1 because no fill method was set.
    const Rect shown = fill->screenRect();
    EXPECT_FLOAT_EQ(shown.x, 100);
    EXPECT_FLOAT_EQ(shown.width, 100);
    EXPECT_FLOAT_EQ(shown.height, 20);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 1);
}

TEST_F(Bar, FillingImageShowsTheFractionAsItsFillAmount) {
    fillImage->fillMethod(ImageFill::Horizontal);
    slider->maxValue(4);
    slider->value(3);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(fill->screenRect().width, 400);
    // An assertion that ends the test here, since the next lines index the second entry. That
    // entry belongs to the value: 3 / 4 = 0.75.
    ASSERT_EQ(Traced("image").size(), 2u);
    EXPECT_EQ(Traced("image")[1]["path"], "Canvas/Bar/Fill");
    EXPECT_FLOAT_EQ(Traced("image")[1]["fill"].get<float>(), 0.75f);
}

TEST_F(UiFixture, FillAmountStaysWithinOneAndTracesOnlyChanges) {
    Image* image = ImageBox("Ring", {0, 0, 100, 100});
    image->fillMethod(ImageFill::Radial);
    // Amounts are compared after clamping: 2.0 becomes 1, so 1.5, also clamped to 1, adds no line,
    // and -1 ends at 0.
    for (float amount : {0.5f, 0.5f, 2.0f, 1.5f, -1.0f}) image->fillAmount(amount);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    std::vector<float> fills;
    for (const auto& line : Traced("image")) fills.push_back(line["fill"].get<float>());
    EXPECT_EQ(fills, (std::vector<float>{0.5f, 1, 0}));
}

TEST_F(UiFixture, LabelTracesItsTextWhenItChanges) {
    auto* label = Box("Week", {0, 0, 200, 50}).AddComponent<Text>();
    label->text("Week 0");
    label->text("Week 0");
    label->text("Week 1");
    const auto lines = Traced("text");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["path"], "Canvas/Week");
    EXPECT_EQ(lines[0]["value"], "Week 0");
    EXPECT_EQ(lines[1]["value"], "Week 1");
}

TEST_F(UiFixture, TemplatesChangeOutOfTheTrace) {
    // With the last argument true the label still takes its text, but the change writes no line.
    GameObject& entry = engine.CreateObject("Entry", nullptr, nullptr, true);
    auto* label = entry.AddComponent<Text>();
    label->text("Locked");
    EXPECT_EQ(label->text(), "Locked");
    EXPECT_TRUE(Traced("text").empty());
}

}  // namespace
}  // namespace uitest
