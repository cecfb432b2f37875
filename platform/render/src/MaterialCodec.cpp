/*
 * Stores a material as its name and resolves that name through Resources when read, with null
 * standing for no material both ways.
 */
#include "platform/render/MaterialCodec.h"

#include "platform/resources/Resources.h"

namespace platform::reflect {

void Codec<std::shared_ptr<Material>>::read(const nlohmann::json& v, std::shared_ptr<Material>& out,
                                            ReadContext&) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    expectType(v, v.is_string(), "a material name");
    const std::string name = v.get<std::string>();
    out = Resources::Load<Material>(name);
    // An unknown name is an error rather than a null material.
    if (!out) fail("no material '" + name + "' in resources");
}

nlohmann::ordered_json Codec<std::shared_ptr<Material>>::write(const std::shared_ptr<Material>& v) {
    if (!v) return nullptr;
    return v->name();
}

}  // namespace platform::reflect
