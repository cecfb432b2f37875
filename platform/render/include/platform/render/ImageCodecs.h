#pragma once
// How sprite and texture fields are authored: by the PNG's path under the content dir
// ("sprites/note.png"); null for none.
#include <memory>

#include "platform/reflect/Codec.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform::reflect {

template <>
struct Codec<std::shared_ptr<const Sprite>> {
    static void read(const nlohmann::json& v, std::shared_ptr<const Sprite>& out, ReadContext& context);
    static nlohmann::ordered_json write(const std::shared_ptr<const Sprite>& v);
    static void copy(const std::shared_ptr<const Sprite>& src, std::shared_ptr<const Sprite>& dst,
                     const CopyMap&) {
        dst = src;
    }
};

template <>
struct Codec<std::shared_ptr<const Texture>> {
    static void read(const nlohmann::json& v, std::shared_ptr<const Texture>& out, ReadContext& context);
    static nlohmann::ordered_json write(const std::shared_ptr<const Texture>& v);
    static void copy(const std::shared_ptr<const Texture>& src, std::shared_ptr<const Texture>& dst,
                     const CopyMap&) {
        dst = src;
    }
};

}  // namespace platform::reflect
