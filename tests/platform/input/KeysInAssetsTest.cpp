// Keys in a configuration asset are read by the input module's own codec, by name, through the
// reader their type registered: a number is no key, however a generic reader would take it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TemporaryDirectory.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyCodeCodec.h"
#include "platform/reflect/Register.h"
#include "platform/resources/Resources.h"

namespace inputtest {
namespace {

using platform::KeyCode;

// One single key and one list of keys, so that load errors name both a plain field and an indexed
// element.
struct Shortcuts : platform::Asset {
    KeyCode pause;
    std::vector<KeyCode> lanes;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("pause", &Shortcuts::pause), field("lanes", &Shortcuts::lanes));
    }
};

class KeysInAssets : public ::testing::Test {
protected:
    // The resources folder has to exist before Author writes into it, as an output stream creates
    // no directories.
    KeysInAssets() {
        platform::reflect::RegisterAsset<Shortcuts>("inputtest.Shortcuts");
        std::filesystem::create_directories(directory_.path() / "resources");
        platform::Resources::contentDirectory(directory_.path());
    }
    ~KeysInAssets() override { platform::Resources::Clear(); }

    // Replaces whatever an earlier call wrote. The temporary stream closes at the end of its
    // statement, so the file is complete before a Load reads it. The path returned is what a load
    // error's message begins with.
    std::string Author(const std::string& json) {
        const std::filesystem::path file = directory_.path() / "resources" / "Shortcuts.json";
        std::ofstream(file) << json;
        return file.string();
    }

private:
    platform::test::TemporaryDirectory directory_;
};

TEST_F(KeysInAssets, AreReadByName) {
    // The last two spellings differ from the names expected below: "Keypad_4" has to find "Keypad
    // 4", and "k" has to find "K".
    Author(R"({"pause": "Escape", "lanes": ["D", "F", "Keypad_4", "k"]})");
    const auto shortcuts = platform::Resources::Load<Shortcuts>("Shortcuts");
    ASSERT_TRUE(shortcuts);
    EXPECT_EQ(shortcuts->pause, *KeyCode::Named("Escape"));
    EXPECT_EQ(shortcuts->lanes, (std::vector<KeyCode>{*KeyCode::Named("D"), *KeyCode::Named("F"),
                                                      *KeyCode::Named("Keypad 4"), *KeyCode::Named("K")}));
}

TEST_F(KeysInAssets, ANumberOrAnUnknownNameStopsTheLoad) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"pause": 41})", "Shortcuts.pause: expected a text, found 41"},
        {R"({"lanes": ["D", 7]})", "Shortcuts.lanes[1]: expected a text, found 7"},
        {R"({"pause": "Pause key"})", "Shortcuts.pause: no key is named 'Pause key'"},
    };
    for (const auto& c : cases) {
        // The cases share one asset name, so anything kept under it is dropped before the next
        // text is written.
        platform::Resources::Clear();
        const std::string file = Author(c.json);
        try {
            platform::Resources::Load<Shortcuts>("Shortcuts");
            // Reached only when Load throws nothing; an exception of another type passes the catch
            // and fails the test through gtest.
            ADD_FAILURE() << c.json << " loaded";
        } catch (const platform::LoadError& e) {
            EXPECT_EQ(e.what(), file + ": " + c.error);
        }
    }
}

}  // namespace
}  // namespace inputtest
