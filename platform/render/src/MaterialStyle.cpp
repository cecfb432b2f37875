/*
 * Builds an ImageStyle from a material and a tint; a null material leaves the tint as it came.
 */
#include "MaterialStyle.h"

namespace platform {

ImageStyle MaterialStyle(const Material* material, Color tint) {
    ImageStyle style{.tint = tint};
    if (!material) return style;
    const Color c = material->color();
    // An alpha of 0.5 in both draws at 0.25.
    style.tint = {tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a};
    if (material->HasProperty(Material::horizontalFill)) {
        style.fill = FillMethod::Horizontal;
        style.fillAmount = material->GetFloat(Material::horizontalFill);
    }
    return style;
}

}  // namespace platform
