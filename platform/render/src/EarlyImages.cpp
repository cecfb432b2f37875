/*
 * Begins decoding the images a scene shows first, before the scene itself is loaded. Start reads
 * the scene's JSON, loads its shown PNGs and gives the resulting textures to decoder threads; Take
 * hands the decoder and textures to RenderModule's constructor.
 */
#include "platform/render/EarlyImages.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "ImageAssets.h"
#include "platform/render/TextureDecoder.h"
#include "platform/resources/AssetPreparation.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

EarlyImages::Started& started() {
    static EarlyImages::Started instance;
    return instance;
}

}  // namespace

void EarlyImages::Start(const std::string& sceneName) {
#ifndef __EMSCRIPTEN__
    nlohmann::json document;
    try {
        document = Resources::ReadJson(Resources::Path("scenes/" + sceneName + ".json"));
    } catch (const std::exception&) {
        // An unreadable scene file only means nothing is decoded early.
        return;
    }
    // As the scene's own preparation will load them, so that it finds them loaded: the images
    // its first frame shows.
    const AssetPreparation::Prepare* images = AssetPreparation::For(".png");
    for (const std::string& named : AssetPreparation::ShownFiles(document))
        if (images && AssetPreparation::For(named) == images) (*images)(named, true);
    Started& early = started();
    // Empties the queue that the preparations above filled through ImageAssets::Want.
    std::vector<std::shared_ptr<const Texture>> textures = ImageAssets::TakeWanted();
    if (textures.empty()) return;
    if (!early.decoder) early.decoder = std::make_unique<TextureDecoder>();
    early.decoder->Add(textures);
    early.textures.insert(early.textures.end(), textures.begin(), textures.end());
#else
    (void)sceneName;
#endif
}

EarlyImages::Started EarlyImages::Take() {
    // Leaves an empty Started behind, so a second call yields no decoder.
    return std::exchange(started(), {});
}

}  // namespace platform
