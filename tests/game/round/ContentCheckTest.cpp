// Round content that would break play (a week without notes, no interval, a balance that wins on
// load) is refused when its scene loads, with one line naming the file, the object and the value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CaseName.h"
#include "game/Registration.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/src/Components.h"

namespace {

using nlohmann::json;

// One way to spoil a scene: `edit` is applied to the first component of `type` in a private copy
// of the scene file. `message` leaves out the file path, which the test puts in front of it.
struct Broken {
    const char* name;
    const char* scene;  // Round or Round2p, from its test content
    // Gets the component by reference and changes it in place, inside the document that is then
    // written back.
    std::function<void(json& component)> edit;
    const char* type;  // of the component edited
    const char* message;
    friend void PrintTo(const Broken& c, std::ostream* os) { *os << c.name; }
};

// The first component of `type` anywhere in the object tree.
json* componentOf(json& objects, const std::string& type) {
    // Depth first: an object's own components are tried before its children. The pointer leads
    // into the caller's document, so an edit through it lands in the scene that is dumped later.
    for (json& object : objects) {
        // Asked with contains() because operator[] on a mutable json adds a null under a missing
        // key, which would then be written into the scene as a second change.
        if (object.contains("components"))
            for (json& c : object["components"])
                if (c.value("type", "") == type) return &c;
        if (object.contains("children"))
            if (json* found = componentOf(object["children"], type)) return found;
    }
    return nullptr;
}

class RefusedContent : public ::testing::TestWithParam<Broken> {
protected:
    void SetUp() override {
        const std::string data = std::string(GetParam().scene) == "Round" ? "gameround" : "gameround2p";
        // Every case in one process uses the same folder, and a recursive copy without an
        // overwrite option fails on files that already exist, so leftovers go first.
        std::filesystem::remove_all(content_);
        std::filesystem::copy(std::filesystem::path(LUMBRA_TEST_DATA_DIR) / data, content_,
                              std::filesystem::copy_options::recursive);
        platform::RegisterComponents();
        RegisterGameTypes();
        platform::Log::quiet(true);
        // Keeps errors only, so lines of other levels do not count against the single one
        // expected. The lambda holds `this`, so TearDown has to replace it before the fixture is
        // destroyed.
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override {
        platform::Log::listener({});
        platform::Log::quiet(false);
        platform::Resources::Clear();
        std::filesystem::remove_all(content_);
    }
    std::filesystem::path scenePath() const { return content_ / "scenes" / (std::string(GetParam().scene) + ".json"); }

    // The process id keeps test processes running side by side out of each other's copy.
    std::filesystem::path content_ = std::filesystem::temp_directory_path() /
                                     ("lumbra-refused-" + std::to_string(::getpid()));
    std::vector<std::string> errors_;
};

TEST_P(RefusedContent, StopsTheSceneWithOneLine) {
    json scene = json::parse(std::ifstream(scenePath()));
    json* component = componentOf(scene["objects"], GetParam().type);
    ASSERT_NE(component, nullptr);
    GetParam().edit(*component);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the loader opens it.
    std::ofstream(scenePath()) << scene.dump(1);

    platform::Resources::Clear();
    // Has to point at the edited copy before the load; the expected error begins with a path
    // inside that folder.
    platform::Resources::contentDirectory(content_);
    platform::Engine engine;
    platform::SceneLoader::Install(engine);
    EXPECT_FALSE(engine.scenes().LoadNow(GetParam().scene));
    // Compares the whole list, so a second error fails the case just as a different wording does.
    EXPECT_EQ(errors_, std::vector<std::string>{scenePath().string() + ": " + GetParam().message});
    EXPECT_TRUE(engine.AllObjects(true).empty()) << "nothing of the refused scene comes alive";
}

void weeks(json& c, const std::function<void(json& week)>& edit) {
    for (json& week : c["listWeeks"]) edit(week);
}

// The number in a message is the index of the week at fault. With every week spoiled, only
// listWeeks[0] may be named: the check stops at the first bad value. The Slider case edits the
// first Slider in the tree yet expects notePass in the message, so that slider has to stay first
// in the test scene.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedContent,
    ::testing::Values(
        Broken{"EmptyWeekTable", "Round", [](json& c) { c["listWeeks"] = json::array(); }, "GameControllerLumbra",
               "Game: GameControllerLumbra.listWeeks: the week table is empty"},
        Broken{"AWeekWithoutNotes", "Round", [](json& c) { c["listWeeks"][1]["maxNote"] = 0; },
               "GameControllerLumbra",
               "Game: GameControllerLumbra.listWeeks[1].maxNote: 0, a week needs at least 1 note"},
        Broken{"NoInterval", "Round", [](json& c) { c["listWeeks"][0]["timeNextNote"] = 0; }, "GameControllerLumbra",
               "Game: GameControllerLumbra.listWeeks[0].timeNextNote: 0, must be above 0 seconds"},
        Broken{"NoTravel", "Round", [](json& c) { c["listWeeks"][1]["durationNote"] = -1.5; },
               "GameControllerLumbra",
               "Game: GameControllerLumbra.listWeeks[1].durationNote: -1.5, must be above 0 seconds"},
        Broken{"NoTemplates", "Round", [](json& c) { c["listNotes"] = json::array(); }, "GameControllerLumbra",
               "Game: GameControllerLumbra.listNotes: no note templates"},
        Broken{"EveryWeekWithoutNotes", "Round2p", [](json& c) { weeks(c, [](json& w) { w["maxNote"] = 0; }); },
               "GameControllerLumbra2p",
               "Game: GameControllerLumbra2p.listWeeks[0].maxNote: 0, a week needs at least 1 note"},
        Broken{"BalanceBelowTwo", "Round2p", [](json& c) { c["maxValue"] = 1; }, "Slider",
               "UI: UIControllerLumbra2p.notePass: balance maximum 1, must be at least 2"}),
    CaseName{});

}  // namespace
