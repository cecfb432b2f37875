// The shipped content broken the ways fuzzing the scene and template files found: each stops the
// game at load with the loader's one line (file, object path, field) and a non-zero status,
// where it used to crash, recurse until the stack ran out, or complain every frame.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "../GameRun.h"

namespace {

using nlohmann::ordered_json;

// Each case damages a copy of the content and expects one refusal line for it. The helpers change
// the parsed JSON, or splice raw text into the file when the damage is extreme nesting.
class BrokenContent : public GameRunTest {
protected:
    // The shipped content with its scenes and resources copied, the rest linked.
    std::filesystem::path content() {
        const std::filesystem::path copy = work() / "content";
        // The copy is made on the first call and then reused, so edits within a case add up and
        // the same file can be broken twice.
        if (std::filesystem::exists(copy)) return copy;
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(LUMBRA_CONTENT_DIR)) {
            // Only scenes and resources are real copies. Everything else is a link into the
            // shipped content, so a helper that wrote there would change the shipped files: edit
            // nothing outside these two.
            const std::string name = entry.path().filename().string();
            if (name == "scenes" || name == "resources")
                std::filesystem::copy(entry.path(), copy / name, std::filesystem::copy_options::recursive);
            else
                std::filesystem::create_directory_symlink(entry.path(), copy / name);
        }
        return copy;
    }
    // Rewrites content/<file> through `change`.
    void edit(const std::string& file, const std::function<void(ordered_json&)>& change) {
        const std::filesystem::path path = content() / file;
        // The ordered variant keeps members in file order, so a rewrite changes only what the
        // callback touched, apart from spacing.
        ordered_json document = ordered_json::parse(std::ifstream(path));
        change(document);
        std::ofstream(path) << document.dump(1);
    }
    // The round's object named `name` among the roots.
    static ordered_json& root(ordered_json& scene, const std::string& name) {
        for (ordered_json& object : scene["objects"])
            if (object["name"] == name) return object;
        throw std::runtime_error("no root " + name);
    }
    // The first Button of the scene, and its object's path.
    static ordered_json* firstButton(ordered_json& object, const std::string& path, std::string& found) {
        // The path is built the way the loader reports it, names joined by slashes from the root,
        // so it can go straight into the expected line.
        const std::string here = path.empty() ? object["name"].get<std::string>() : path + "/" + object["name"].get<std::string>();
        if (object.contains("components"))
            for (ordered_json& component : object["components"])
                if (component["type"] == "Button") {
                    found = here;
                    return &component;
                }
        // The search goes depth first, an object before its children, so repeated calls on the
        // same tree find the same button. `found` is written only on a hit.
        if (object.contains("children"))
            for (ordered_json& child : object["children"])
                if (ordered_json* button = firstButton(child, here, found)) return button;
        return nullptr;
    }
    std::string withFirstButton(const std::function<void(ordered_json& button)>& change) {
        std::string path;
        edit("scenes/Round.json", [&](ordered_json& scene) {
            for (ordered_json& object : scene["objects"])
                if (ordered_json* button = firstButton(object, "", path)) {
                    change(*button);
                    return;
                }
        });
        return path;
    }
    static ordered_json& component(ordered_json& object, const std::string& type) {
        for (ordered_json& c : object["components"])
            if (c["type"] == type) return c;
        throw std::runtime_error("no component " + type);
    }
    // Appends raw JSON text as the last root object of the round.
    void appendRoot(const std::string& text) {
        const std::filesystem::path path = content() / "scenes/Round.json";
        std::string scene = ordered_json::parse(std::ifstream(path)).dump();
        // dump() without an indent puts no space between brackets, so the last "]}" closes the
        // objects array and the document, provided objects is the last member. The text follows a
        // comma, so the array must not be empty. The position is found before inserting, so a "]}"
        // inside the text does not matter.
        scene.insert(scene.rfind("]}"), "," + text);
        std::ofstream(path) << scene;
    }

    // Runs the round on the broken content: it must stop at load with `line` said once.
    void expectRefused(const std::string& line) {
        const GameRun run = Start("--scene Round --seconds 2 --content '" + content().string() + "'", "", 60);
        EXPECT_EQ(run.status, 1) << run.output.substr(0, 2000);
        const size_t said = run.output.find(line);
        EXPECT_NE(said, std::string::npos) << run.output.substr(0, 2000);
        EXPECT_EQ(run.output.find(line, said + 1), std::string::npos);
        EXPECT_LT(run.output.size(), 2000u) << "a message quotes a few dozen characters of a value";
    }
    std::string file(const std::string& name) { return (content() / name).string(); }
};

TEST_F(BrokenContent, ANoteTemplateWithoutItsNote) {
    edit("resources/NoteUp.prefab.json", [](ordered_json& note) {
        ordered_json& components = note["objects"][0]["components"];
        for (size_t i = 0; i < components.size(); ++i)
            if (components[i]["type"] == "NoteLumbra") components.erase(i);
    });
    // The line names the field that refers to the template, the second in the list, and the
    // scene's file rather than the template's.
    expectRefused(file("scenes/Round.json") +
                  ": Game: GameControllerLumbra.listNotes[1]: 'NoteUp' has no NoteLumbra, which this field's "
                  "objects must carry");
}

TEST_F(BrokenContent, ANoteOfNoLane) {
    for (const int lane : {7, -1}) {
        SCOPED_TRACE(lane);
        // The second pass overwrites the 7 left by the first, since both work on the same copy. 7
        // lies above the lanes 0 to 3, -1 below them.
        edit("resources/NoteUp.prefab.json",
             [&](ordered_json& note) { component(note["objects"][0], "NoteLumbra")["typeNote"] = lane; });
        expectRefused(file("resources/NoteUp.prefab.json") + ": NoteUp: NoteLumbra.typeNote: expected a whole " +
                      "number from 0 to 3, found " + std::to_string(lane));
    }
}

TEST_F(BrokenContent, AClickWithoutATargetOrWithAMethodOfTheWrongKind) {
    const std::string path = withFirstButton([](ordered_json& button) {
        button["onClick"] = ordered_json::parse(R"([{"target": null, "component": "Button", "method": "Select"}])");
    });
    expectRefused(file("scenes/Round.json") + ": " + path +
                  ": Button.onClick[0].target: a call needs a target object, found null");

    // The same button as before: its call now has a target, so the loader gets past the first
    // complaint and reaches the method.
    withFirstButton([](ordered_json& button) { button["onClick"][0]["target"] = "UI"; button["onClick"][0]["method"] = 5; });
    expectRefused(file("scenes/Round.json") + ": " + path + ": Button.onClick[0].method: expected a text, found 5");
}

TEST_F(BrokenContent, ATemplateThatRefersToItself) {
    edit("resources/WeekPassedEffect.prefab.json", [](ordered_json& effect) {
        effect["objects"][0]["components"].push_back(
            {{"type", "GameControllerLumbra"}, {"particleNextWeek", "prefab:WeekPassedEffect"}});
    });
    expectRefused(file("resources/WeekPassedEffect.prefab.json") +
                  ": WeekPassedEffect: GameControllerLumbra.particleNextWeek: the template 'WeekPassedEffect' "
                  "refers back to itself: WeekPassedEffect -> WeekPassedEffect");
}

TEST_F(BrokenContent, ATreeTooDeep) {
    std::string deep;
    // Each pass opens an object and its children list, and a matching "]}" below closes both. With
    // the innermost object that makes 16,001 levels.
    for (int i = 0; i < 16'000; ++i) deep += R"({"name":"Deep","children":[)";
    deep += R"({"name":"Deep"})";
    for (int i = 0; i < 16'000; ++i) deep += "]}";
    appendRoot(deep);
    std::string path = "Deep";
    // One name plus 99 more gives the 100 levels allowed; the 100th object is the one whose
    // children are refused.
    for (int i = 1; i < 100; ++i) path += "/Deep";
    expectRefused(file("scenes/Round.json") + ": " + path + ": children: objects nest deeper than 100 levels");
}

TEST_F(BrokenContent, AValueNestedTooDeepIsQuotedShort) {
    edit("scenes/Round.json", [](ordered_json& scene) {
        component(root(scene, "Game"), "GameControllerLumbra")["currentWeek"] = "DEEP";
    });
    const std::filesystem::path path = content() / "scenes/Round.json";
    std::string scene = ordered_json::parse(std::ifstream(path)).dump();
    // 6 is the length of the marker with its two quotes, so the nested array replaces the whole
    // string. Of its 400,000 brackets the message may quote only 40 and three dots, which keeps
    // the output under the limit in expectRefused.
    scene.replace(scene.find("\"DEEP\""), 6, std::string(200'000, '[') + std::string(200'000, ']'));
    std::ofstream(path) << scene;
    expectRefused(file("scenes/Round.json") + ": Game: GameControllerLumbra.currentWeek: expected a number, found " +
                  std::string(40, '[') + "...");
}

}  // namespace
