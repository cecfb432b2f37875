/*
 * Feeds key events, scripted keys and scripted pad presses into the input module and checks which
 * buttons they press and click. The first fixture binds D and F in code and also collects log
 * warnings. The second loads scenes from the test data instead, so the bindings come from JSON and
 * their clicks are read from the trace by object path. Both redirect the global log while they
 * live and must hand it back. Name lookup is tested on its own, without an engine.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "InputTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Script.h"
#include "platform/input/InputTypes.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/src/PadBindings.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/ui/UiTypes.h"

namespace inputtest {
namespace {

// Dereferences the lookup without a check, so it may only be given names that KeyCode knows.
KeyCode key(const char* name) {
    return *KeyCode::Named(name);
}

class Keys : public InputFixture {
protected:
    Keys() {
        bindings = GameObject::Create("Keys").AddComponent<KeyBindings>();
        bindings->bindings({{key("D"), &left->gameObject()}, {key("F"), &right->gameObject()}});
        Log::quiet(true);
        Log::listener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    // The listener writes to warnings through this, so it is removed before the members are
    // destroyed; the log itself lives on into the next test.
    ~Keys() override {
        Log::listener({});
        Log::quiet(false);
    }
    KeyBindings* bindings;
    std::vector<std::string> warnings;
};

TEST_F(Keys, KeyHoldsItsTargetPressedAndClicksItOnRelease) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
    EXPECT_TRUE(left->pressed());
    EXPECT_EQ(clicks, Names{});
    Send(Key(SDL_KEYUP, SDL_SCANCODE_D));
    EXPECT_FALSE(left->pressed());
    EXPECT_EQ(clicks, Names{"Left"});
}

TEST_F(Keys, TwoKeysHoldTwoButtonsAtOnce) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_F));
    EXPECT_TRUE(left->pressed());
    EXPECT_TRUE(right->pressed());
    Send(Key(SDL_KEYUP, SDL_SCANCODE_F));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_D));
    // Clicks follow the order of release, not of pressing: F is let go first, so Right comes
    // before Left.
    EXPECT_EQ(clicks, (Names{"Right", "Left"}));
}

// A button stays pressed until its last pointer lets go. D's release clicks Left while the finger
// still holds it down, and the finger's release clicks it a second time.
TEST_F(Keys, KeyAndFingerOnOneButtonAreTwoPointers) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
    Send(Finger(SDL_FINGERDOWN, 1, onLeft));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_D));
    EXPECT_TRUE(left->pressed());
    Send(Finger(SDL_FINGERUP, 1, onLeft));
    EXPECT_EQ(clicks, (Names{"Left", "Left"}));
}

TEST_F(Keys, HeldKeyRepeatingPressesOnce) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D, true));
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D, true));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_D));
    // Three key-down events arrive, two of them marked as repeats, and only the first makes a
    // down. The key keeps one pointer id, -9, from down to click, so the release finds the press
    // it belongs to.
    EXPECT_EQ(left->seen, (Names{"down -9", "up -9", "click -9"}));
}

TEST_F(Keys, UnboundKeyPressesNothing) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_J));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_J));
    EXPECT_EQ(clicks, Names{});
    EXPECT_TRUE(Traced("press").empty());
}

TEST_F(Keys, FirstBindingWithAnActiveTargetWins) {
    Button* homeBack = ButtonBox("HomeBack", {0, 600, 100, 100});
    Button* gameBack = ButtonBox("GameBack", {100, 600, 100, 100});
    homeBack->gameObject().SetActive(false);
    // Both bindings use Escape, and their order decides. While HomeBack is inactive the search
    // passes on to GameBack; once it is active, HomeBack wins as the earlier one and GameBack gets
    // nothing, so each key press makes one click.
    bindings->bindings({{key("Escape"), &homeBack->gameObject()}, {key("Escape"), &gameBack->gameObject()}});

    // Key with a name is a whole press and release, which is why a click follows without a
    // separate key up.
    input->Key("Escape");
    homeBack->gameObject().SetActive(true);
    input->Key("Escape");
    EXPECT_EQ(clicks, (Names{"GameBack", "HomeBack"}));
}

TEST_F(Keys, DisabledBindingsBindNothing) {
    bindings->enabled(false);
    input->Key("D");
    EXPECT_EQ(clicks, Names{});
}

TEST_F(Keys, ScriptKeyGoesThroughTheBindings) {
    // The lower-case names find the same keys as D and F. Dee is well formed as a script line, so
    // parsing accepts it, and the name ends in a warning and not in a ScriptError.
    Script script = Script::Parse("0 key d\n0 key f\n0 key Dee\n", "keys.script");
    script.RunDue(engine, input);
    EXPECT_EQ(clicks, (Names{"Left", "Right"}));
    EXPECT_EQ(warnings, Names{"input: no key is named 'Dee'"});
}

struct NameCase {
    const char* name;
    SDL_Scancode scancode;
    const char* canonical;
    // Lets GoogleTest print the key's name for a failing case instead of the struct's raw bytes.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class KeyNames : public ::testing::TestWithParam<NameCase> {};

// Different spellings lead to one scancode and one canonical name: case doesn't matter and an
// underscore stands for a space, so Keypad_8 and Keypad 8 both read Keypad 8.
TEST_P(KeyNames, NameTheirPlaceOnTheKeyboard) {
    const std::optional<KeyCode> found = KeyCode::Named(GetParam().name);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->scancode(), GetParam().scancode);
    EXPECT_EQ(found->name(), GetParam().canonical);
}

INSTANTIATE_TEST_SUITE_P(Names, KeyNames,
                         ::testing::Values(NameCase{"D", SDL_SCANCODE_D, "D"},
                                           NameCase{"k", SDL_SCANCODE_K, "K"},
                                           NameCase{"escape", SDL_SCANCODE_ESCAPE, "Escape"},
                                           NameCase{"Up", SDL_SCANCODE_UP, "Up"},
                                           NameCase{"Keypad_8", SDL_SCANCODE_KP_8, "Keypad 8"},
                                           NameCase{"Keypad 8", SDL_SCANCODE_KP_8, "Keypad 8"}));

TEST(KeyCodes, UnknownNamesNameNoKey) {
    EXPECT_FALSE(KeyCode::Named("Dee"));
    EXPECT_FALSE(KeyCode::Named(""));
}

// Adds what loading a scene from disk needs: the UI and input types registered by name, a content
// directory and the scene loader.
class AuthoredKeys : public InputFixture {
protected:
    AuthoredKeys() {
        RegisterUiTypes();
        RegisterInputTypes();
        // Resources are static, so what an earlier test left there is cleared before the directory
        // is set.
        Resources::Clear();
        Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/input");
        SceneLoader::Install(engine);
        Log::quiet(true);
        // Collects errors, not warnings, because a failed load reports itself as an error.
        Log::listener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~AuthoredKeys() override {
        Log::listener({});
        Log::quiet(false);
    }
    std::vector<std::string> errors;
};

TEST_F(AuthoredKeys, SceneBindsKeysToButtonsByPath) {
    ASSERT_TRUE(engine.scenes().LoadNow("Lanes"));
    input->Key("Keypad_6");
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_LEFT));
    std::vector<std::string> clicked;
    // The loaded scene brings its own buttons under Canvas/Lanes. They are not the fixture's left
    // and right, so the clicks are told apart by their path in the trace.
    for (const auto& line : Traced("click")) clicked.push_back(line["path"]);
    EXPECT_EQ(clicked, (Names{"Canvas/Lanes/Right", "Canvas/Lanes/Left"}));
}

TEST_F(AuthoredKeys, SceneBindsPadButtonsOfAPlayerOrOfEveryPad) {
    ASSERT_TRUE(engine.scenes().LoadNow("Lanes"));
    // Three presses give two clicks: the player number counts in the match, so one press finds no
    // binding and is dropped quietly.
    input->Pad("dpleft", 2);
    input->Pad("dpleft", 1);
    input->Pad("b", 2);
    std::vector<std::string> clicked;
    for (const auto& line : Traced("click")) clicked.push_back(line["path"]);
    EXPECT_EQ(clicked, (Names{"Canvas/Lanes/Left", "Canvas/Lanes/Right"}));
}

// A scene with a misspelt name in its bindings: the load stops on one error naming the file, the
// field and the name.
struct MisspeltCase {
    const char* scene;
    const char* field;
    const char* name;
    friend void PrintTo(const MisspeltCase& c, std::ostream* os) { *os << c.scene; }
};

// AuthoredKeys is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MisspeltBinding : public AuthoredKeys, public ::testing::WithParamInterface<MisspeltCase> {};

TEST_P(MisspeltBinding, StopsTheLoadNamingTheField) {
    const MisspeltCase& c = GetParam();
    EXPECT_FALSE(engine.scenes().LoadNow(c.scene));
    // An assertion that ends the test, because the lines below read errors[0], which doesn't exist
    // in an empty list. Exactly one error also shows that the load doesn't go on to report
    // follow-up failures.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string(c.scene) + ".json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
}

// The last argument names each case after its scene in place of a number. GoogleTest takes only
// letters, digits and underscores there and needs every name to be different, which a new scene's
// name has to respect.
INSTANTIATE_TEST_SUITE_P(Scenes, MisspeltBinding,
                         ::testing::Values(MisspeltCase{"MisspeltKey", "bindings[0].key", "Dee"},
                                           MisspeltCase{"MisspeltPadButton", "bindings[0].button", "dpleftt"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace inputtest
