/*
 * Turns scene and template files into live objects in two passes: the first creates the object
 * tree with its components, the second reads the components' fields, so that a reference may point
 * to any object of the file whatever its place. Type checks run after both. Scenes are loaded
 * through Prepare as a series of steps, or in one go through Build; templates go through
 * BuildTemplate, which the template cache in Resources calls. Errors reach the caller as LoadError
 * with the file and, where known, the object path.
 */
#include "platform/resources/SceneLoader.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Codec.h"
#include "platform/resources/AssetPreparation.h"
#include "platform/resources/LoadError.h"
#include "platform/resources/RemoteFiles.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

using nlohmann::json;

// Deepest object tree a scene or template may hold: far deeper than any authored one, and
// shallow enough for everything that walks a tree level by level.
constexpr int kMaxDepth = 100;

// "scale" + "[1]" is "scale[1]"; "listWeeks" + "2.maxNote"... as FieldError paths read.
std::string joined(const std::string& key, const std::string& field) {
    // An empty field means that the key's own value is at fault, so the key stands alone without a
    // trailing dot.
    if (field.empty()) return key;
    return field.front() == '[' ? key + field : key + "." + field;
}

// A component whose fields wait for the second pass. `authored` points into the parsed document,
// which must therefore stay alive and unchanged until readFields is done.
struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const json* authored;
    std::string objectPath;
};

// Builds one file. Call object() for each root first and readFields() once after them; the builder
// is also the context through which field codecs resolve references.
class Builder : public ReadContext {
public:
    Builder(Engine& engine, const std::filesystem::path& file, Scene* scene, bool isTemplate)
        : engine_(engine), file_(file), scene_(scene), isTemplate_(isTemplate) {}

    // Resolves "prefab:Name" to a template and any other path among the objects of this file. For
    // "Canvas/Panel/Title" the root is "Canvas" and its transform is asked for "Panel/Title". If
    // several roots share the name, the first that contains the rest of the path wins.
    GameObject* FindObject(std::string_view path) override {
        if (path.starts_with("prefab:")) {
            const std::string name(path.substr(7));
            const std::vector<std::string>& loading = Resources::templatesBeingLoaded();
            // While A loads B and B names A, the list is [A, B], and the message reads "A -> B ->
            // A". Without this check the two would load each other without end, as a template is
            // cached only when complete.
            if (std::ranges::find(loading, name) != loading.end()) {
                std::string chain;
                for (auto it = std::ranges::find(loading, name); it != loading.end(); ++it) chain += *it + " -> ";
                reflect::fail("the template '" + name + "' refers back to itself: " + chain + name);
            }
            return &Resources::LoadTemplate(name);
        }
        const size_t slash = path.find('/');
        // With no slash, `slash` is npos and substr takes the whole path.
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* found = root->transform().Find(path.substr(slash + 1)))
                return &found->gameObject();
        }
        return nullptr;
    }
    std::string ContentPath(std::string_view relative) const override {
        return Resources::Path(relative).string();
    }

    // LoadError matches neither handler in object(), so an error from a nested child passes
    // through its ancestors with the child's own path intact.
    [[noreturn]] void fail(const std::string& objectPath, const std::string& message) const {
        throw LoadError(file_.string() + ": " + (objectPath.empty() ? "" : objectPath + ": ") + message);
    }

    // Creates the object and, recursively, its children. Roots have depth 1, so level 100 is
    // accepted and level 101 refused, before anything is created for it.
    GameObject& object(const json& authored, Transform* parent, const std::string& parentPath, int depth = 1) {
        if (depth > kMaxDepth)
            fail(parentPath, "children: objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        if (!authored.is_object() || !authored.contains("name") || !authored["name"].is_string())
            fail(parentPath, "an object needs a \"name\"");
        const std::string name = authored["name"].get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        GameObject& created = engine_.CreateObject(name, parent, scene_, isTemplate_);
        // Roots alone are recorded; deeper objects are reached from them by path.
        if (!parent) roots_.push_back(&created);
        reflect::PlainContext plain;
        // Keys come sorted by name, not as written, because nlohmann::json keeps an object's
        // members in a std::map. So "children" is handled before "components", and the components
        // of a subtree enter pending_ ahead of those of its parent.
        for (const auto& [key, value] : authored.items()) {
            try {
                // Taken above already; skipped here so that it is not refused as an unknown key.
                if (key == "name") continue;
                if (key == "active") {
                    bool active = true;
                    reflect::FromJson(value, active);
                    created.SetActive(active);
                } else if (key == "position") {
                    Vec3 v;
                    reflect::FromJson(value, v);
                    created.transform().localPosition(v);
                } else if (key == "rotation") {
                    float v = 0;
                    reflect::FromJson(value, v);
                    created.transform().localRotation(v);
                } else if (key == "scale") {
                    Vec3 v{1, 1, 1};
                    reflect::FromJson(value, v);
                    created.transform().localScale(v);
                } else if (key == "components") {
                    if (!value.is_array()) reflect::fail("expected a list of components");
                    for (const json& c : value) component(created, c, path);
                } else if (key == "children") {
                    if (!value.is_array()) reflect::fail("expected a list of objects");
                    for (const json& child : value) object(child, &created.transform(), path, depth + 1);
                } else {
                    fail(path, "unknown key \"" + key + "\"");
                }
            } catch (const reflect::FieldError& e) {
                fail(path, joined(key, e.field()) + ": " + e.what());
            } catch (const json::exception&) {
                fail(path, key + ": a value of an unexpected kind");
            }
        }
        return created;
    }

    // Attaches the component and leaves its fields for readFields, since they may refer to objects
    // not created yet.
    void component(GameObject& owner, const json& authored, const std::string& path) {
        if (!authored.is_object() || !authored.contains("type") || !authored["type"].is_string())
            fail(path, "a component needs a \"type\"");
        const std::string typeName = authored["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().Find(typeName);
        // A registered type that has no createComponent cannot be attached and gets the same
        // message as an unknown one.
        if (!type || !type->createComponent) fail(path, "unknown component type \"" + typeName + "\"");
        Component& created = owner.AddComponent(type->createComponent());
        pending_.push_back({&created, type, &authored, path});
    }

    // The second pass. Fields not given in the file are not touched and keep what the component
    // was created with.
    void readFields() {
        for (const PendingFields& p : pending_) {
            for (const auto& [key, value] : p.authored->items()) {
                if (key == "type") continue;
                // Handled apart from the type's fields, and accepted for a Behaviour alone: on any
                // other component even a valid true or false is an error.
                if (key == "enabled") {
                    auto* behaviour = dynamic_cast<Behaviour*>(p.component);
                    if (!behaviour || !value.is_boolean())
                        fail(p.objectPath, p.type->name + ".enabled: expected true or false");
                    behaviour->enabled(value.get<bool>());
                    continue;
                }
                const FieldInfo* field = p.type->field(key);
                if (!field) fail(p.objectPath, p.type->name + "." + key + ": no such field");
                try {
                    field->read(*p.component, value, *this);
                } catch (const reflect::FieldError& e) {
                    fail(p.objectPath, p.type->name + "." + joined(key, e.field()) + ": " + e.what());
                } catch (const LoadError&) {
                    // A referenced template may have failed to load, and its message already names
                    // its own file. LoadError is a std::exception, so without this handler the
                    // last one would wrap it in this object's path.
                    throw;
                } catch (const json::exception&) {
                    fail(p.objectPath, p.type->name + "." + key + ": a value of an unexpected kind");
                } catch (const std::exception& e) {
                    fail(p.objectPath, p.type->name + "." + key + ": " + e.what());
                }
            }
        }
        // Rules across fields and objects, once every reference can be followed.
        for (const PendingFields& p : pending_)
            if (p.type->check)
                if (const std::string fault = p.type->check(*p.component); !fault.empty())
                    fail(p.objectPath, p.type->name + "." + fault);
    }

    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    Engine& engine_;
    // Kept by reference: the caller's path must outlive the builder.
    const std::filesystem::path& file_;
    Scene* scene_;
    bool isTemplate_;
    std::vector<GameObject*> roots_;
    std::vector<PendingFields> pending_;
};

// Returns a reference into the document, so the document must outlive its use. Prepare calls it
// for the check alone.
const json& objectList(const json& document, const std::filesystem::path& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        throw LoadError(file.string() + ": expected {\"objects\": [...]}");
    return document["objects"];
}

void build(Engine& engine, Scene& scene, const json& document, const std::filesystem::path& file) {
    Builder builder(engine, file, &scene, false);
    for (const json& authored : objectList(document, file)) builder.object(authored, nullptr, "");
    builder.readFields();
}

}  // namespace

// Every name is checked before the engine is given anything, so a faulty list leaves both its
// scene list and its preparer as they were.
void SceneLoader::Install(Engine& engine) {
    const std::filesystem::path file = Resources::Path("scenes/build.json");
    const json document = Resources::ReadJson(file);
    if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_array())
        throw LoadError(file.string() + ": expected {\"scenes\": [\"Name\", ...]}");
    std::vector<std::string> names;
    for (const json& name : document["scenes"]) {
        if (!name.is_string())
            throw LoadError(file.string() + ": scenes: expected scene names, found " + reflect::quote(name));
        names.push_back(name.get<std::string>());
    }
    engine.scenes().buildList(std::move(names));
    engine.scenes().preparer(Prepare);
}

// Adds just the "read" step; that step adds the others, which depend on what the file names. A
// scene that names two images of a prepared kind and one template, with nothing to fetch, takes
// five steps: read, two files, the template, build.
void SceneLoader::Prepare(Engine& engine, Scene& scene, ScenePreparation& preparation) {
    const std::filesystem::path file = Resources::Path("scenes/" + scene.name() + ".json");
    // Shared by the steps, which run after this function has returned: "read" fills it and "build"
    // empties it.
    auto document = std::make_shared<json>();
    // The engine, scene and preparation are captured by reference and must outlive the steps.
    preparation.Add("read", [&engine, &scene, &preparation, file, document] {
        *document = Resources::ReadJson(file);
        // Checks the shape at once, so that a malformed file fails before any of its assets are
        // prepared.
        objectList(*document, file);
        // In a browser page the images not needed at first are fetched before the scene loads.
        if (const std::vector<std::string> remote = RemoteFiles::MissingForScene(scene.name()); !remote.empty()) {
            // The wait and the "fetch" step hold the fetch by shared_ptr, which keeps it alive
            // until it has been judged.
            std::shared_ptr<const FileFetch> fetch = RemoteFiles::Fetch(remote);
            preparation.WaitUntil([fetch] { return fetch->done(); });
            // Added ahead of the files' steps, because a fetch that is done may still have failed
            // and those steps need the images.
            preparation.Add("fetch", [fetch, name = scene.name()] {
                if (fetch->failed()) throw LoadError("cannot load scene '" + name + "': its images need the network");
            });
        }
        const std::vector<std::string> shown = AssetPreparation::ShownFiles(*document);
        for (const std::string& named : AssetPreparation::NamedFiles(*document))
            preparation.Add(named, [&preparation, named,
                                    atOnce = std::find(shown.begin(), shown.end(), named) != shown.end()] {
                // NamedFiles returns texts with a registered kind, so For finds one here. What the
                // preparation returns is held so that it stays alive for the objects to pick up.
                preparation.Hold((*AssetPreparation::For(named))(named, atOnce));
            });
        // Loading them ahead fills the template cache, so references met during the build find
        // them ready.
        for (const std::string& name : AssetPreparation::NamedTemplates(*document))
            preparation.Add("prefab:" + name, [name] { Resources::LoadTemplate(name); });
        // Added last, so that the objects are built after everything they name has been prepared.
        preparation.Add("build", [&engine, &scene, file, document] {
            build(engine, scene, *document, file);
            *document = json();
        });
    });
}

void SceneLoader::Build(Engine& engine, Scene& scene, const std::filesystem::path& file) {
    // The parsed document is a temporary that lives until this call ends, long enough for the
    // builder's pointers into it.
    build(engine, scene, Resources::ReadJson(file), file);
}

GameObject& SceneLoader::BuildTemplate(Engine& engine, const std::filesystem::path& file) {
    const json document = Resources::ReadJson(file);
    const json& objects = objectList(document, file);
    if (objects.size() != 1) throw LoadError(file.string() + ": a template holds exactly one root object");
    // Covers both passes: declared before the builder, it is released after the root's fields have
    // been read and checked.
    Engine::LifecycleHold hold(engine);
    // No scene is given, and the template flag is passed on to each object created.
    Builder builder(engine, file, nullptr, true);
    GameObject& root = builder.object(objects[0], nullptr, "");
    builder.readFields();
    return root;
}

}  // namespace platform
