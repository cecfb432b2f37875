#include "platform/render/ImageCodecs.h"

#include <filesystem>

#include "ImageAssets.h"
#include "platform/resources/Resources.h"

namespace platform::reflect {
namespace {

// Written back as authored: relative to the content dir when the file lies below it.
nlohmann::ordered_json contentRelative(const std::string& path) {
    const std::filesystem::path relative =
        std::filesystem::path(path).lexically_relative(Resources::contentDirectory());
    // With "data" as content directory, "data/ui/a.png" becomes "ui/a.png", while "other/a.png"
    // would become "../other/a.png" and is written unchanged.
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative.generic_string();
}

}  // namespace

void Codec<std::shared_ptr<const Sprite>>::read(const nlohmann::json& v, std::shared_ptr<const Sprite>& out,
                                                ReadContext& context) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    expectType(v, v.is_string(), "a sprite path");
    out = ImageAssets::LoadSprite(context.ContentPath(v.get<std::string>()));
}

nlohmann::ordered_json Codec<std::shared_ptr<const Sprite>>::write(const std::shared_ptr<const Sprite>& v) {
    if (!v) return nullptr;
    // A sprite is stored as its texture's path alone; its rect, pivot and scale are not written.
    return contentRelative(v->texture()->path());
}

void Codec<std::shared_ptr<const Texture>>::read(const nlohmann::json& v, std::shared_ptr<const Texture>& out,
                                                 ReadContext& context) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    expectType(v, v.is_string(), "a texture path");
    out = ImageAssets::LoadTexture(context.ContentPath(v.get<std::string>()));
}

nlohmann::ordered_json Codec<std::shared_ptr<const Texture>>::write(const std::shared_ptr<const Texture>& v) {
    if (!v) return nullptr;
    return contentRelative(v->path());
}

}  // namespace platform::reflect
