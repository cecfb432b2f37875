/*
 * Holds the process-wide content state: the root directory, the loaded assets and templates, and
 * the stack of templates being loaded. LoadTemplate answers from its cache or has SceneLoader
 * build the file, which can call back into LoadTemplate for templates named inside it. Nothing
 * here takes a lock.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/resources/SceneLoader.h"

namespace platform {
namespace {

std::filesystem::path& contentRoot() {
    static std::filesystem::path root = "content";
    return root;
}

std::unordered_map<std::string, Ref<GameObject>>& templates() {
    static std::unordered_map<std::string, Ref<GameObject>> loaded;
    return loaded;
}

std::vector<std::string>& loadingTemplates() {
    static std::vector<std::string> loading;
    return loading;
}

// Marks a template as being loaded for as long as it lives.
class Loading {
public:
    explicit Loading(const std::string& name) { loadingTemplates().push_back(name); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    // Loads nest, so the last name is this object's own; it is removed also when the build throws.
    ~Loading() { loadingTemplates().pop_back(); }
};

}  // namespace

GameObject* AssetContext::FindObject(std::string_view path) {
    constexpr std::string_view prefix = "prefab:";
    // Only the prefixed form is handled here, and the name after it may trigger a whole template
    // load.
    if (!path.starts_with(prefix)) return PlainContext::FindObject(path);
    return &Resources::LoadTemplate(std::string(path.substr(prefix.size())));
}

void Resources::contentDirectory(std::filesystem::path directory) {
    // Assets and templates already loaded stay cached under their names; Clear makes them load
    // again from the new directory.
    contentRoot() = std::move(directory);
}

const std::filesystem::path& Resources::contentDirectory() {
    return contentRoot();
}

std::filesystem::path Resources::Path(std::string_view relative) {
    // An absolute path replaces the root instead of being appended to it.
    return contentRoot() / relative;
}

std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>>& Resources::assets() {
    static std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> loaded;
    return loaded;
}

nlohmann::json Resources::ReadJson(const std::filesystem::path& file) {
    // Binary mode keeps line ends as they are, so the byte position in a syntax error matches the
    // file.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(file.string() + ": not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::out_of_range&) {
        // The library reports a number beyond its range, such as 1e999, with this type rather than
        // as a parse error.
        throw LoadError(file.string() + ": not valid JSON: a number too large to hold");
    }
}

GameObject& Resources::LoadTemplate(const std::string& name) {
    // A name not seen before gets an empty entry here, which counts as not loaded.
    if (GameObject* loaded = templates()[name].get()) return *loaded;
    const std::filesystem::path file = Path("resources/" + name + ".prefab.json");
    if (!std::filesystem::exists(file)) throw LoadError(file.string() + ": no such template");
    // Builder::FindObject reads this list to refuse a template that leads back to itself.
    const Loading loading(name);
    GameObject& root = SceneLoader::BuildTemplate(Engine::current(), file);
    // Stored after the build has succeeded, so a broken template is tried again, and throws again,
    // at the next request.
    templates()[name] = &root;
    return root;
}

const std::vector<std::string>& Resources::templatesBeingLoaded() {
    return loadingTemplates();
}

void Resources::Clear() {
    assets().clear();
    templates().clear();
}

}  // namespace platform
