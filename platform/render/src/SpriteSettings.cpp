/*
 * Turns the optional JSON beside a sprite's PNG into settings, falling back to defaults when the
 * file is bad. Read loads the text under a size cap and hands it to parse, which starts from the
 * defaults and replaces each value whose key is present. Parse reports a wrong shape by throwing;
 * Read catches that, logs it and returns defaults, so the log is what tells a broken file from an
 * absent one.
 */
#include "SpriteSettings.h"

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace platform {
namespace {

SpriteSettings parse(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    SpriteSettings settings;
    if (auto ppu = json.find("pixelsPerUnit"); ppu != json.end()) {
        // Zero is refused too, because Sprite::size divides by this value.
        if (!ppu->is_number() || ppu->get<float>() <= 0)
            throw std::runtime_error("pixelsPerUnit must be a number above 0");
        settings.pixelsPerUnit = ppu->get<float>();
    }
    if (auto pivot = json.find("pivot"); pivot != json.end()) {
        if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() || !(*pivot)[1].is_number())
            throw std::runtime_error("pivot must be [x, y]");
        settings.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    if (auto border = json.find("border"); border != json.end()) {
        // 2.0 counts as a float in the JSON library, so it is refused along with negative numbers.
        const auto whole = [](const nlohmann::json& v) { return v.is_number_integer() && v.get<int>() >= 0; };
        if (!border->is_array() || border->size() != 4 || !whole((*border)[0]) || !whole((*border)[1]) ||
            !whole((*border)[2]) || !whole((*border)[3]))
            throw std::runtime_error("border must be [left, bottom, right, top] in whole pixels");
        settings.border = {(*border)[0].get<int>(), (*border)[1].get<int>(), (*border)[2].get<int>(),
                           (*border)[3].get<int>()};
    }
    return settings;
}

}  // namespace

// The last extension alone is swapped: "ui/a.b.png" gives "ui/a.b.json".
std::string SpriteSettings::SidecarPath(const std::string& pngPath) {
    return std::filesystem::path(pngPath).replace_extension(".json").string();
}

// Far above any sprite's settings: a few numbers each.
constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

SpriteSettings SpriteSettings::Read(const std::string& sidecarPath) {
    std::string text;
    try {
        text = ReadRegularFile(sidecarPath, kMaxBytes, "a sprite's settings file");
    } catch (const RegularFileError& e) {
        // No settings beside the image is the usual case; anything else in their place is said.
        if (e.kind() == RegularFileError::Kind::CannotOpen && e.error() == ENOENT) return {};
        Log::Error("render: broken sprite settings " + sidecarPath + ": " + e.what());
        return {};
    }
    try {
        return parse(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        // One bad value discards the whole file: a valid pixelsPerUnit beside a three-number pivot
        // is dropped too.
        Log::Error("render: broken sprite settings " + sidecarPath + ": " + e.what());
        return {};
    }
}

}  // namespace platform
