#pragma once
// The authored content: configuration assets by name and type, templates, and paths of
// sprites, clips and scenes below the content directory.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/resources/Asset.h"
#include "platform/resources/LoadError.h"

namespace platform {

class GameObject;

class Resources {
public:
    static void contentDirectory(std::filesystem::path directory);
    static const std::filesystem::path& contentDirectory();
    static std::filesystem::path Path(std::string_view relative);

    // The asset named `name` of type T (content/resources/<name>.json), loaded on first use;
    // nullptr when there is no such file. Throws LoadError on a broken file, and on a file of a
    // type that was never registered (reflect::RegisterAsset), whose fields cannot be read.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(LoadAsset(
            name, std::type_index(typeid(T)), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); }));
    }

    // The template content/resources/<name>.prefab.json; throws LoadError when missing or broken.
    static GameObject& LoadTemplate(const std::string& name);
    // The templates whose loading is under way, outermost first: one that a template refers to
    // while it loads would never finish.
    static const std::vector<std::string>& templatesBeingLoaded();

    // The largest content file read (a scene, a template, a settings asset).
    static constexpr std::size_t kMaxJsonBytes = std::size_t{64} << 20;
    // Parses a JSON file; throws LoadError naming the file and the position of a syntax error,
    // or saying that it is not a regular file or larger than kMaxJsonBytes.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // Forgets every loaded asset and template (tests start each case afresh).
    static void Clear();

private:
    // Reads the asset's fields through its registered type, so that the codecs are instantiated
    // once, where the type is registered, rather than in every file that loads an asset.
    static std::shared_ptr<Asset> LoadAsset(const std::string& name, std::type_index type,
                                            std::shared_ptr<Asset> (*create)());
    static std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>>& assets();
};

}  // namespace platform
