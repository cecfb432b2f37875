/*
 * Chooses what to ready for a scene by scanning its parsed JSON for texts whose extension has a
 * registered preparation. Callers register a function per extension; the scene loader then asks
 * which files and templates a document names and which files are shown at once, and looks up each
 * file's function. The scans share the one registry, so a kind registered after a document was
 * scanned is absent from that scan's result. The scans look at texts alone and open no file.
 */
#include "platform/resources/AssetPreparation.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// The registry is built on first use, so modules may register from their own static initialisers
// whatever order those run in.
std::map<std::string, AssetPreparation::Prepare, std::less<>>& kinds() {
    static std::map<std::string, AssetPreparation::Prepare, std::less<>> registered;
    return registered;
}

// "sprites/Boy.PNG" gives ".png". A dot that has a slash after it belongs to a directory, so
// "pack.v2/readme" gives an empty text. ASCII letters alone are lowered, independent of the
// locale.
std::string lowerExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return extension;
}

// Walks the document with a list of its own rather than recursion, so that a value nested
// thousands deep (which the loader refuses with its line) cannot run the stack out first.
template <class Keep>
void collectTexts(const nlohmann::json& document, std::vector<std::string>& out, Keep keep) {
    // Holds pointers into the document, which stays unchanged during the walk. A value is taken
    // off the back before its children are added, so each is visited once.
    std::vector<const nlohmann::json*> pending{&document};
    while (!pending.empty()) {
        const nlohmann::json& value = *pending.back();
        pending.pop_back();
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            if (std::string kept; keep(text, kept) && std::find(out.begin(), out.end(), kept) == out.end())
                out.push_back(std::move(kept));
        } else if (value.is_structured()) {
            // Last first, so that the texts come out in the document's order.
            for (auto it = value.crbegin(); it != value.crend(); ++it) pending.push_back(&*it);
        }
    }
}

// An authored "active" or "enabled" that is false; anything else the loader judges.
bool off(const nlohmann::json& authored, const char* key) {
    const auto flag = authored.find(key);
    return flag != authored.end() && flag->is_boolean() && !flag->get<bool>();
}

}  // namespace

// The extension goes through the same lowering as a path, so it must carry its dot: ".PNG" and
// ".png" are one key.
void AssetPreparation::Register(std::string extension, Prepare prepare) {
    kinds()[lowerExtension(extension)] = std::move(prepare);
}

// The pointer stays valid as other kinds are added, since map nodes do not move; registering the
// same kind again changes the function it points to.
const AssetPreparation::Prepare* AssetPreparation::For(std::string_view path) {
    const std::string extension = lowerExtension(path);
    if (extension.empty()) return nullptr;
    const auto found = kinds().find(extension);
    return found == kinds().end() ? nullptr : &found->second;
}

std::vector<std::string> AssetPreparation::NamedFiles(const nlohmann::json& document) {
    std::vector<std::string> out;
    collectTexts(document, out, [](const std::string& text, std::string& kept) {
        if (!For(text)) return false;
        kept = text;
        return true;
    });
    return out;
}

// An inactive object is left out with its whole subtree, because its children are never put on the
// list. A file named by a hidden object still counts as shown if a visible one names it too.
std::vector<std::string> AssetPreparation::ShownFiles(const nlohmann::json& document) {
    std::vector<std::string> out;
    if (!document.is_object() || !document.contains("objects")) return out;
    // A list of its own rather than recursion, as above.
    std::vector<const nlohmann::json*> pending{&document["objects"]};
    while (!pending.empty()) {
        const nlohmann::json& objects = *pending.back();
        pending.pop_back();
        if (!objects.is_array()) continue;
        // Children are queued backwards so that the first object's subtree is taken up first,
        // after the components of this list.
        for (auto object = objects.crbegin(); object != objects.crend(); ++object) {
            if (!object->is_object() || off(*object, "active")) continue;
            if (const auto children = object->find("children"); children != object->end())
                pending.push_back(&*children);
        }
        for (const nlohmann::json& object : objects) {
            if (!object.is_object() || off(object, "active")) continue;
            const auto components = object.find("components");
            if (components == object.end() || !components->is_array()) continue;
            for (const nlohmann::json& component : *components) {
                if (!component.is_object() || off(component, "enabled")) continue;
                for (const nlohmann::json& field : component)
                    if (field.is_string() && For(field.get_ref<const std::string&>()) &&
                        std::find(out.begin(), out.end(), field.get_ref<const std::string&>()) == out.end())
                        out.push_back(field.get<std::string>());
            }
        }
    }
    return out;
}

std::vector<std::string> AssetPreparation::NamedTemplates(const nlohmann::json& document) {
    static constexpr std::string_view prefix = "prefab:";
    std::vector<std::string> out;
    collectTexts(document, out, [](const std::string& text, std::string& kept) {
        // A bare "prefab:" names nothing and is passed over; "prefab:Note" yields "Note".
        if (!text.starts_with(prefix) || text.size() == prefix.size()) return false;
        kept = text.substr(prefix.size());
        return true;
    });
    return out;
}

}  // namespace platform
