/*
 * Loads assets, templates and JSON files below one content directory and keeps the loaded ones by
 * name. An asset is created, filled from its JSON through its registered type, told that it is
 * loaded and then cached; a template is built by SceneLoader and cached as its root object. The
 * two can pull each other in, since an asset's field may name a template and building a template
 * reads component fields. The caches, the directory and the list of templates being loaded are
 * process-wide and have no locking here.
 */
#include "platform/resources/Resources.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/RegularFile.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Codec.h"
#include "platform/resources/SceneLoader.h"

namespace platform {
namespace {

// Until a directory is set, content is looked for in "content" below the working directory.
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
    // Entries are pushed and popped at the end, so these objects must nest strictly, as local
    // variables do. The destructor also runs when loading throws, which keeps a failed template
    // from being taken for one still under way.
    explicit Loading(const std::string& name) { loadingTemplates().push_back(name); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { loadingTemplates().pop_back(); }
};

// What an asset's fields may refer to: files below the content directory, and templates
// ("prefab:Name"); objects of a scene cannot be named from an asset.
class AssetContext : public reflect::PlainContext {
public:
    using PlainContext::PlainContext;
    // A reference to a template loads it on the spot if it is not cached yet; other paths are left
    // to PlainContext.
    GameObject* FindObject(std::string_view path) override {
        constexpr std::string_view prefix = "prefab:";
        if (!path.starts_with(prefix)) return PlainContext::FindObject(path);
        return &Resources::LoadTemplate(std::string(path.substr(prefix.size())));
    }
};

// A JSON object in field order; a key that is not a field is an error, a field that is not
// given keeps its default.
void readFields(const TypeInfo& type, const nlohmann::json& json, Object& asset, ReadContext& context) {
    reflect::expectType(json, json.is_object(), "an object");
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const FieldInfo* field = type.field(key);
        if (!field) {
            if (context.skipsUnknownMembers()) continue;
            throw reflect::FieldError(key, "no such field");
        }
        try {
            field->read(asset, item.value(), context);
        } catch (reflect::FieldError& e) {
            // Each level puts its own key in front as the error passes outward, so the final
            // message holds the whole path to the faulty value.
            e.prefix(key);
            throw;
        }
    }
}

}  // namespace

// Leaves the caches alone: what was loaded from the earlier directory is still returned by name
// until Clear is called.
void Resources::contentDirectory(std::filesystem::path directory) {
    contentRoot() = std::move(directory);
}

const std::filesystem::path& Resources::contentDirectory() {
    return contentRoot();
}

std::filesystem::path Resources::Path(std::string_view relative) {
    return contentRoot() / relative;
}

std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>>& Resources::assets() {
    static std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> loaded;
    return loaded;
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& name, std::type_index type,
                                            std::shared_ptr<Asset> (*create)()) {
    // The type is part of the key, so one name loaded as two types gives two separate objects read
    // from the same file.
    const auto key = std::make_pair(name, type);
    if (auto it = assets().find(key); it != assets().end())
        return std::static_pointer_cast<Asset>(it->second);
    const std::filesystem::path file = Path("resources/" + name + ".json");
    // Comes before the type lookup, so a missing file gives nullptr even for a type that is not
    // registered.
    if (!std::filesystem::exists(file)) return nullptr;
    const TypeInfo* info = TypeRegistry::instance().Find(type);
    if (!info)
        throw LoadError(file.string() + ": " + name + ": the asset's type (" + readableTypeName(type) +
                        ") is not registered, so its fields cannot be read");
    std::shared_ptr<Asset> asset = create();
    asset->name(name);
    const nlohmann::json json = ReadJson(file);
    AssetContext context(contentDirectory().string());
    try {
        readFields(*info, json, *asset, context);
    } catch (const reflect::FieldError& e) {
        throw LoadError(file.string() + ": " + name + "." + e.field() + ": " + e.what());
    }
    asset->OnLoaded();
    // Cached last, after the fields and OnLoaded: if any of that throws, nothing is kept and the
    // next Load reads the file again.
    assets()[key] = asset;
    return asset;
}

nlohmann::json Resources::ReadJson(const std::filesystem::path& file) {
    std::string text;
    try {
        text = ReadRegularFile(file, kMaxJsonBytes, "a content file");
    } catch (const RegularFileError& e) {
        if (e.kind() == RegularFileError::Kind::CannotOpen) throw LoadError(file.string() + ": cannot be read");
        // A size error gets the file's name put in front; messages of the remaining kinds are
        // passed on as they are.
        throw LoadError(e.kind() == RegularFileError::Kind::TooLarge ? file.string() + ": " + e.what() : e.what());
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(file.string() + ": not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::out_of_range&) {
        // The parser reports a number such as 1e999, which no double can hold, as out_of_range and
        // not as a parse error, so it needs its own handler.
        throw LoadError(file.string() + ": not valid JSON: a number too large to hold");
    }
}

GameObject& Resources::LoadTemplate(const std::string& name) {
    // The lookup adds an empty entry for a new name. It stays empty if loading fails, so a later
    // call tries again.
    if (GameObject* loaded = templates()[name].get()) return *loaded;
    const std::filesystem::path file = Path("resources/" + name + ".prefab.json");
    if (!std::filesystem::exists(file)) throw LoadError(file.string() + ": no such template");
    // Must stand before the build: the builder consults this list to refuse a template that refers
    // back to itself.
    const Loading loading(name);
    GameObject& root = SceneLoader::BuildTemplate(Engine::current(), file);
    templates()[name] = &root;
    return root;
}

const std::vector<std::string>& Resources::templatesBeingLoaded() {
    return loadingTemplates();
}

// The content directory stays set. Assets still held elsewhere live on with their holders, while
// the next Load creates a new object.
void Resources::Clear() {
    assets().clear();
    templates().clear();
}

}  // namespace platform
