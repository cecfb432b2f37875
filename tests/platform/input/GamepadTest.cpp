// Game controllers through the engine's input layer: SDL's own virtual pads are plugged in,
// pressed and pulled out, and what reaches the buttons is what a player's pad would press.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "InputTestSupport.h"
#include "VirtualPad.h"
#include "platform/core/Log.h"
#include "platform/core/Script.h"
#include "platform/input/src/PadBindings.h"

namespace inputtest {
namespace {

using platform::test::VirtualPad;

// Dereferences the lookup without a check, so it may only be given names that PadButton knows.
PadButton pad(const char* name) {
    return *PadButton::Named(name);
}

// The pointer of a pad's button: below every key's.
std::string down(int player, PadButton button) {
    // Each player has a block of kCount ids, so the same button on two pads gives two different
    // pointers. For player 1 and dpleft, code 13 in SDL, the id is -1013 - kCount.
    return "down " + std::to_string(-1000 - player * PadButton::kCount - button.code());
}

// The same button, dpleft, is bound to left for player 1 and to right for player 2, so a click
// tells which player a pad was given. Player 0 in a binding stands for every pad.
class Pads : public InputFixture {
protected:
    Pads() {
        // The result is kept for SetUp, since GoogleTest's fatal assertions can't be used in a
        // constructor.
        started = input->StartGamepads();
        bindings = GameObject::Create("Pads").AddComponent<PadBindings>();
        bindings->bindings({{pad("dpleft"), 1, &left->gameObject()},
                            {pad("dpleft"), 2, &right->gameObject()},
                            {pad("a"), 0, &right->gameObject()},
                            {pad("stickright"), 0, &right->gameObject()}});
        Log::quiet(true);
        Log::listener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    // The listener holds this and the log outlives the fixture, so it has to go before warnings is
    // destroyed.
    ~Pads() override {
        Log::listener({});
        Log::quiet(false);
    }
    void SetUp() override { ASSERT_TRUE(started) << SDL_GetError(); }
    // Pads are read as the engine steps, so a test runs a frame after plugging in, pressing or
    // pulling out before it checks anything.
    void frame() { engine.Step(1.0 / 60); }
    // Collects the player numbers from the pad trace in the order they were written. The trace is
    // never cut back, so a number used twice appears twice.
    std::vector<int> connected(bool value) const {
        std::vector<int> players;
        for (const auto& line : Traced("pad"))
            if (line["connected"] == value) players.push_back(line["player"]);
        return players;
    }

    bool started = false;
    PadBindings* bindings;
    std::vector<std::string> warnings;
};

TEST_F(Pads, PadPluggedInPlaysForPlayerOneAndPressesAsItsButtonGoesDown) {
    VirtualPad first;
    frame();
    EXPECT_EQ(connected(true), std::vector<int>{1});
    EXPECT_EQ(Traced("pad")[0]["name"], "Lumbra test pad");

    first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    frame();
    EXPECT_TRUE(left->pressed());
    // A single down has been seen and no click yet; the click comes with the release a frame
    // later.
    EXPECT_EQ(left->seen, Names{down(1, pad("dpleft"))}) << "pressed in the frame the button went down";
    EXPECT_EQ(clicks, Names{});
    first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    frame();
    EXPECT_FALSE(left->pressed());
    EXPECT_EQ(clicks, Names{"Left"});
}

TEST_F(Pads, SecondPadPlaysForPlayerTwoAndBindingsOfEveryPadTakeBoth) {
    VirtualPad first, second;
    frame();
    EXPECT_EQ(connected(true), (std::vector<int>{1, 2}));
    EXPECT_EQ(input->gamepads().players(), (std::vector<int>{1, 2}));

    // The second pad's dpleft matches the binding for player 2 and the first pad's A matches the
    // one for every pad. Both lead to right, which gets two pointers at once and a click from
    // each, while left sees nothing.
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    first.Button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    first.Button(SDL_CONTROLLER_BUTTON_A, false);
    frame();
    EXPECT_EQ(clicks, (Names{"Right", "Right"}));
    EXPECT_EQ(left->seen, Names{});
}

TEST_F(Pads, PadPulledOutLetsGoOfItsButtonsWithoutAClickAndAPadPluggedInTakesItsPlace) {
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second;
    frame();
    first->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    frame();
    ASSERT_TRUE(left->pressed());

    // Destroying the virtual pad unplugs it while its button is still down. The next frame has to
    // release left, or it would stay pressed with no pad to let it go, and the release must not
    // count as a click.
    first.reset();
    frame();
    EXPECT_FALSE(left->pressed());
    EXPECT_EQ(clicks, Names{});
    EXPECT_EQ(connected(false), std::vector<int>{1});
    EXPECT_EQ(input->gamepads().players(), std::vector<int>{2});

    second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    frame();
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    frame();
    EXPECT_EQ(clicks, Names{"Right"}) << "the second pad still plays for player two";

    VirtualPad third;
    frame();
    // The trace still holds the first two connections, so the list reads 1, 2, 1: the third pad
    // took the number the first one left free, not 3.
    EXPECT_EQ(connected(true), (std::vector<int>{1, 2, 1}));
    third.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    frame();
    EXPECT_TRUE(left->pressed());
}

TEST_F(Pads, StickPushPressesOnceAndReleasesBackAtRest) {
    VirtualPad first;
    frame();
    // 30000 pushes the stick. The values after it dip to 14000 and 12000 without releasing, and
    // the rise to 20000 doesn't press again, so the level for letting go lies lower than the level
    // for pushing. With a single level, a trembling stick could click repeatedly.
    for (Sint16 x : {Sint16(30000), Sint16(14000), Sint16(20000), Sint16(12000)}) {
        first.Axis(SDL_CONTROLLER_AXIS_LEFTX, x);
        frame();
    }
    EXPECT_TRUE(right->pressed()) << "wavering short of rest stays pushed";
    // One entry means one down and no up so far.
    EXPECT_EQ(right->seen.size(), 1u);
    first.Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);
    frame();
    EXPECT_FALSE(right->pressed());
    EXPECT_EQ(clicks, Names{"Right"});

    // The right stick goes through the same stickright binding, so pushing it and letting it
    // return adds a second click.
    first.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    frame();
    first.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    frame();
    EXPECT_EQ(clicks, (Names{"Right", "Right"})) << "either stick";
}

TEST_F(Pads, RumbleShakesEveryPadOrOnlyThePlayersOwn) {
    VirtualPad first, second;
    frame();
    // The first argument picks the player, with 0 for every pad, and the result counts the pads
    // that were reached. Both 60 and 200 give the same strength of 0xC000, so the second argument
    // doesn't scale it, but 0 there brings the strength down to 0.
    EXPECT_EQ(input->gamepads().Rumble(2, 60), 1);
    EXPECT_EQ(first.rumbles, std::vector<Uint16>{});
    EXPECT_EQ(second.rumbles, std::vector<Uint16>{0xC000});
    EXPECT_EQ(input->gamepads().Rumble(0, 200), 2);
    EXPECT_EQ(first.rumbles, std::vector<Uint16>{0xC000});
    EXPECT_EQ(input->gamepads().Rumble(0, 0), 2);
    EXPECT_EQ(first.rumbles.back(), 0);
    EXPECT_EQ(second.rumbles.back(), 0);
    EXPECT_EQ(input->gamepads().Rumble(3, 60), 0) << "no third pad";
}

TEST_F(Pads, ScriptPressesThePlayersPadWithOrWithoutOne) {
    // No virtual pad is plugged in here; the script's presses go straight to the bindings. Without
    // a player number dpleft clicks Left, as player 1's would. The unknown Zed is only warned
    // about, so it doesn't undo or stop the lines before it.
    Script script = Script::Parse("0 pad DPLeft 2\n0 pad a\n0 pad dpleft\n0 pad Zed\n", "pads.script");
    script.RunDue(engine, input);
    EXPECT_EQ(clicks, (Names{"Right", "Right", "Left"}));
    EXPECT_EQ(warnings, Names{"input: no pad button is named 'Zed'"});
}

TEST(PadScript, BadPadLinesStopTheScriptNamingTheLine) {
    // In turn: no button, player 0, a player that is not a number, one word too many, and a
    // negative player. Player 0 is valid in a binding but not in a script line, where players
    // count from 1.
    for (const char* line : {"0 pad", "0 pad a 0", "0 pad a two", "0 pad a 1 2", "0 pad a -1"})
        EXPECT_THROW(Script::Parse(line, "pads.script"), ScriptError) << line;
    EXPECT_NO_THROW(Script::Parse("0 pad start 3", "pads.script"));
}

struct PadNameCase {
    const char* name;
    PadButton button;
    const char* canonical;
    // GoogleTest finds this through argument lookup and prints the name for a failing case instead
    // of the struct's raw bytes.
    friend void PrintTo(const PadNameCase& c, std::ostream* os) { *os << c.name; }
};

class PadNames : public ::testing::TestWithParam<PadNameCase> {};

// Lookup ignores case, while name() gives back the lower-case form: DPLeft is found and reads
// dpleft.
TEST_P(PadNames, NameSdlsButtonsAndTheSticksPushes) {
    const std::optional<PadButton> found = PadButton::Named(GetParam().name);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, GetParam().button);
    EXPECT_EQ(found->name(), GetParam().canonical);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PadNames,
    ::testing::Values(PadNameCase{"a", PadButton::FromCode(SDL_CONTROLLER_BUTTON_A), "a"},
                      PadNameCase{"DPLeft", PadButton::FromCode(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "dpleft"},
                      PadNameCase{"Start", PadButton::FromCode(SDL_CONTROLLER_BUTTON_START), "start"},
                      PadNameCase{"rightshoulder", PadButton::FromCode(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
                                  "rightshoulder"},
                      PadNameCase{"StickUp", PadButton::Of(PadButton::Stick::Up), "stickup"},
                      PadNameCase{"stickright", PadButton::Of(PadButton::Stick::Right), "stickright"}));

TEST(PadButtons, UnknownNamesNameNoButton) {
    EXPECT_FALSE(PadButton::Named("z"));
    EXPECT_FALSE(PadButton::Named(""));
    // A stick needs its direction; the common beginning of the four names is not a name itself.
    EXPECT_FALSE(PadButton::Named("stick"));
}

}  // namespace
}  // namespace inputtest
