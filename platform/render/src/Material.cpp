/*
 * Copies materials and keeps their named float properties in a plain list, searched by exact name.
 * SetFloat looks for a match before it appends, so it adds no duplicates.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {

std::shared_ptr<Material> Material::CopyOf(const Material& original) {
    auto copy = std::make_shared<Material>();
    copy->name(original.name() + " (Instance)");
    copy->mainTexture_ = original.mainTexture_;
    copy->color_ = original.color_;
    copy->floats_ = original.floats_;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return std::ranges::any_of(floats_, [&](const MaterialFloat& f) { return f.name == name; });
}

float Material::GetFloat(std::string_view name) const {
    for (const MaterialFloat& f : floats_)
        if (f.name == name) return f.value;
    // A missing property reads the same as one stored as 0; HasProperty tells them apart.
    return 0;
}

void Material::SetFloat(std::string_view name, float value) {
    for (MaterialFloat& f : floats_)
        if (f.name == name) {
            f.value = value;
            return;
        }
    floats_.push_back({std::string(name), value});
}

}  // namespace platform
