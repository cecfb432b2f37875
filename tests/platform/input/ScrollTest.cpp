// A scroll list of eight rows that shows three, scrolled by the wheel, by a finger or the mouse
// dragged across it, by Page Up and Page Down, and by Show.
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/core/Script.h"
#include "platform/ui/ScrollList.h"

namespace inputtest {
namespace {

// The list covers x 300..699 and y 100..399 from the bottom left; rows are 100 high, the first
// at the top.
class Scroll : public InputFixture {
protected:
    // Row i starts at y 200 - 100 * i inside the list: Row0 fills the top 100 pixels, Row2 the
    // bottom ones, and Row3 at -100 lies below the list. The step lets the list hide the rows
    // outside its window.
    Scroll() {
        GameObject& box = Box("List", {300, 100, 400, 300});
        list = box.AddComponent<ScrollList>();
        list->rows = 3;
        list->spacing = 100;
        for (int i = 0; i < 8; ++i)
            rows.push_back(
                ButtonBox("Row" + std::to_string(i), {0, 200.0f - 100.0f * i, 400, 100}, &box.transform()));
        engine.Step(1.0 / 60);
    }
    // Rows outside the window are switched off, so the active ones are the window, in list order.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (rows[static_cast<size_t>(i)]->gameObject().activeSelf()) out.push_back(i);
        return out;
    }
    // Flips y between SDL's top-left origin and the bottom-left one of the UI: 370 from the top is
    // 350 from the bottom, inside the top row's 300..399.
    static Vec2 fromTop(Vec2 at) { return {at.x, 720 - at.y}; }
    // Pixels from the top left, as SDL gives them, of the middle of the list's top row.
    static constexpr Vec2 topRow{500, 370};
    static SDL_Event Wheel(int y) {
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        return event;
    }
    // Also sets where the wheel acts, as a wheel event made here carries no position. The button
    // bits tell a drag from a plain move.
    void MouseAt(Vec2 at, Uint32 buttons) {
        SDL_Event motion{};
        motion.motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<Sint32>(at.x);
        motion.motion.y = static_cast<Sint32>(at.y);
        motion.motion.state = buttons;
        Send(motion);
    }

    ScrollList* list = nullptr;
    std::vector<RecordingButton*> rows;
};

TEST_F(Scroll, ShowsAWindowOfRowsAndPagesThroughThem) {
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Hits(fromTop(topRow)).front(), "Row0");
    input->Key("PageDown");
    EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Hits(fromTop(topRow)).front(), "Row3") << "the first row shown takes the top";
    input->Key("PageDown");
    // With eight rows and three shown, the first can be 5 at most, so the page from 3 to 6 stops
    // there. Going back runs from 5 to 2 and then stops at 0.
    EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7})) << "the last window ends with the last row";
    input->Key("PageUp");
    input->Key("PageUp");
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Scroll, WheelOverTheListMovesItARowANotch) {
    MouseAt(topRow, 0);
    Send(Wheel(-2));
    EXPECT_EQ(list->first(), 2);
    Send(Wheel(1));
    EXPECT_EQ(list->first(), 1);
    // x 100 lies left of the list, which starts at 300.
    MouseAt({100, 100}, 0);
    Send(Wheel(-1));
    EXPECT_EQ(list->first(), 1) << "the wheel elsewhere";
}

TEST_F(Scroll, FingerDraggedUpBringsTheRowsBelowWithoutClickingWhatItPressed) {
    Send(Finger(SDL_FINGERDOWN, 4, topRow));
    Send(Finger(SDL_FINGERMOTION, 4, {topRow.x, topRow.y - 150}));
    // A drag of 150 pixels over rows 100 high makes one whole row; the half is not rounded up.
    EXPECT_EQ(list->first(), 1);
    EXPECT_FALSE(rows[0]->pressed()) << "the drag let go of the button";
    // The distance counts from where the finger went down: 210 pixels make two rows, although this
    // move adds just 60.
    Send(Finger(SDL_FINGERMOTION, 4, {topRow.x, topRow.y - 210}));
    EXPECT_EQ(list->first(), 2);
    Send(Finger(SDL_FINGERUP, 4, {topRow.x, topRow.y - 210}));
    EXPECT_EQ(clicks, Names{});

    Send(Finger(SDL_FINGERDOWN, 4, topRow));
    Send(Finger(SDL_FINGERMOTION, 4, {topRow.x, topRow.y + 5}));
    Send(Finger(SDL_FINGERUP, 4, {topRow.x, topRow.y + 5}));
    // The list still starts at row 2, so the top row is now Row2. Five pixels are too few to start
    // a drag, and the press stays a click.
    EXPECT_EQ(clicks, Names{"Row2"}) << "a wobble is still a tap";
}

// Frames of a tenth of a second, and a script's drags that start and end between them: the press
// comes at the line's moment, every move at the frame that makes it, and the lift at the drag's
// end, however late the frame that delivers it.
TEST_F(Scroll, AScriptedDragPressesMovesAndLiftsAtItsOwnMoments) {
    const double begun = engine.clock().time;
    Script script = Script::Parse("0.15 drag 500 370 500 374 0.2\n0.55 drag 500 370 500 100 0.2\n", "drags.script");
    for (int frame = 0; frame < 9; ++frame) {
        engine.Step(0.1);
        script.RunDue(engine, input);
    }
    ASSERT_EQ(rows[0]->seen, (Names{"down 0", "up 0", "click 0", "down 0", "up 0"}));
    // The second drag moves 90 pixels as its line comes, a frame after its press: a drag at once.
    const std::vector<double> expected = {0.15, 0.35, 0.35, 0.55, begun + 0.6};
    ASSERT_EQ(rows[0]->instants.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(rows[0]->instants[i]) << rows[0]->seen[i] << " came with no instant";
        EXPECT_NEAR(*rows[0]->instants[i], expected[i], 1e-6) << rows[0]->seen[i];
    }
    EXPECT_GE(list->first(), 2) << "the second drag scrolled";
}

TEST_F(Scroll, MouseDraggedDownBringsTheRowsAbove) {
    list->first(4);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, topRow));
    // Down by 250 pixels is two whole rows back, from 4 to 2.
    MouseAt({topRow.x, topRow.y + 250}, SDL_BUTTON_LMASK);
    Send(Mouse(SDL_MOUSEBUTTONUP, {topRow.x, topRow.y + 250}));
    EXPECT_EQ(list->first(), 2);
    EXPECT_EQ(clicks, Names{});
}

TEST_F(Scroll, ShowScrollsAsLittleAsShowsTheRow) {
    list->Show(rows[4]->gameObject());
    // Row 4 becomes the last one shown, which takes a first row of 2. Row 3 is then in view and
    // moves nothing, while row 0 lies above and becomes the first.
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
    list->Show(rows[3]->gameObject());
    EXPECT_EQ(list->first(), 2);
    list->Show(rows[0]->gameObject());
    EXPECT_EQ(list->first(), 0);
}

TEST_F(Scroll, RowsAddedLaterJoinTheList) {
    rows.push_back(ButtonBox("Row8", {0, 0, 400, 100}, &list->transform()));
    // The list takes the new row in during a step. Nine rows then allow a first row of 6, to which
    // the request for 100 is cut down.
    engine.Step(1.0 / 60);
    list->first(100);
    EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8}));
}

TEST(ShortScroll, AListThatFitsStaysAsAuthored) {
    Engine engine;
    GameObject& box = GameObject::Create("List");
    box.AddComponent<RectTransform>();
    auto* list = box.AddComponent<ScrollList>();
    GameObject& row = GameObject::Create("Row", &box.transform());
    row.AddComponent<RectTransform>()->anchoredPosition({0, 42});
    // One row leaves nothing to scroll, so the request falls back to 0, and the row must keep its
    // own position of 42 instead of being laid out.
    list->first(1);
    engine.Step(1.0 / 60);
    EXPECT_EQ(list->first(), 0);
    EXPECT_TRUE(row.activeSelf());
    EXPECT_EQ(row.GetComponent<RectTransform>()->anchoredPosition().y, 42);
}

}  // namespace
}  // namespace inputtest
