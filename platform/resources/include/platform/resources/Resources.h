#pragma once
// The authored content: configuration assets by name and type, templates, and paths of
// sprites, clips and scenes below the content directory.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/reflect/Codec.h"
#include "platform/resources/Asset.h"
#include "platform/resources/LoadError.h"

namespace platform {

// What an asset's fields may refer to: files below the content directory, and templates
// ("prefab:Name"); objects of a scene cannot be named from an asset.
class AssetContext : public reflect::PlainContext {
public:
    using PlainContext::PlainContext;
    GameObject* FindObject(std::string_view path) override;
};

class Resources {
public:
    static void contentDirectory(std::filesystem::path directory);
    static const std::filesystem::path& contentDirectory();
    static std::filesystem::path Path(std::string_view relative);

    // The asset named `name` of type T (content/resources/<name>.json), loaded on first use;
    // nullptr when there is no such file. Throws LoadError on a broken file.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        const auto key = std::make_pair(name, std::type_index(typeid(T)));
        if (auto it = assets().find(key); it != assets().end())
            return std::static_pointer_cast<T>(it->second);
        const std::filesystem::path file = Path("resources/" + name + ".json");
        if (!std::filesystem::exists(file)) return nullptr;
        auto asset = std::make_shared<T>();
        asset->name(name);
        const nlohmann::json json = ReadJson(file);
        AssetContext context(contentDirectory().string());
        try {
            reflect::readFields(json, *asset, context);
        } catch (const reflect::FieldError& e) {
            throw LoadError(file.string() + ": " + name + "." + e.field() + ": " + e.what());
        }
        asset->OnLoaded();
        assets()[key] = asset;
        return asset;
    }

    // The template content/resources/<name>.prefab.json; throws LoadError when missing or broken.
    static GameObject& LoadTemplate(const std::string& name);
    // The templates whose loading is under way, outermost first: one that a template refers to
    // while it loads would never finish.
    static const std::vector<std::string>& templatesBeingLoaded();

    // Parses a JSON file; throws LoadError naming the file and the position of a syntax error.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // Forgets every loaded asset and template (tests start each case afresh).
    static void Clear();

private:
    static std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>>& assets();
};

}  // namespace platform
