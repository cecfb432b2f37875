#pragma once
// What loading a scene does ahead of building it with each file that the scene names, by the
// file's extension: the render module reads images' headers and decodes ahead those shown at
// once, the audio module readies clips. Each file is one step of the scene's preparation (see
// ScenePreparation.h); a kind registered again replaces the earlier one.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AssetPreparation {
public:
    // Given the path as authored, under the content dir ("sprites/boy_0.png"), and whether the
    // scene shows it at once (see ShownFiles); returns what must stay alive until the scene's
    // objects hold it.
    using Prepare = std::function<std::shared_ptr<const void>(const std::string& path, bool shown)>;

    static void Register(std::string extension, Prepare prepare);
    // The preparation for the file's kind, or nullptr for a kind nobody prepares.
    static const Prepare* For(std::string_view path);
    // Every text of the document that names a file of a registered kind, once each, in the
    // order the document names them.
    static std::vector<std::string> NamedFiles(const nlohmann::json& document);
    // Of those, the ones that the scene shows at once: named by a field of its own (not a list's
    // or a nested value's, such as a flip-book's frames) of an enabled component on an object
    // active in the hierarchy.
    static std::vector<std::string> ShownFiles(const nlohmann::json& document);
    // Every template that the document refers to ("prefab:Name"), once each, by name.
    static std::vector<std::string> NamedTemplates(const nlohmann::json& document);
};

}  // namespace platform
