#pragma once
// A material: main texture, colour and named float properties that shaders of the original game
// read. Renderers honour "_Horizontal" as the share of the image shown, from the left.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Texture.h"
#include "platform/resources/Asset.h"

namespace platform {

struct MaterialFloat {
    std::string name;
    float value = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("name", &MaterialFloat::name), field("value", &MaterialFloat::value));
    }
};

class Material : public Asset {
public:
    static constexpr std::string_view horizontalFill = "_Horizontal";

    Material() = default;
    // A separate material with the same texture, colour and properties, named after the original.
    static std::shared_ptr<Material> CopyOf(const Material& original);

    const std::shared_ptr<const Texture>& mainTexture() const { return mainTexture_; }
    void mainTexture(std::shared_ptr<const Texture> value) { mainTexture_ = std::move(value); }
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }

    bool HasProperty(std::string_view name) const;
    // 0 for a property the material does not have.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("mainTexture", &Material::mainTexture_), field("color", &Material::color_),
                      field("floats", &Material::floats_));
    }

private:
    std::shared_ptr<const Texture> mainTexture_;
    Color color_{};
    std::vector<MaterialFloat> floats_;
};

}  // namespace platform
