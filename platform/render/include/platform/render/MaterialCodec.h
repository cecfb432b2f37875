#pragma once
// How material fields are authored: by the material asset's name ("HealthBar"); null for none.
#include <memory>

#include "platform/reflect/Codec.h"
#include "platform/render/Material.h"

namespace platform::reflect {

template <>
struct Codec<std::shared_ptr<Material>> {
    static void read(const nlohmann::json& v, std::shared_ptr<Material>& out, ReadContext& context);
    static nlohmann::ordered_json write(const std::shared_ptr<Material>& v);
    static void copy(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst, const CopyMap&) {
        dst = src;
    }
};

}  // namespace platform::reflect
