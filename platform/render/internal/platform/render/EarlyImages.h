#pragma once
// The first scene's images decoded while the window opens. Before there is a render module, the
// images that a scene file shows at once are read (their headers only) and handed to decoder
// threads of their own; the first render module made takes those threads over, and the images to upload
// ahead. Opening a window takes tens of milliseconds in which the main thread waits, so the
// first frame then finds its images decoded. A browser page has no threads to give: there it
// does nothing.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;
class TextureDecoder;

class EarlyImages {
public:
    // Starts decoding the PNG files that content/scenes/<name>.json shows at once (see
    // AssetPreparation::ShownFiles). A scene file that cannot be read is left to the scene's own
    // load to report.
    static void Start(const std::string& sceneName);

    struct Started {
        std::unique_ptr<TextureDecoder> decoder;  // nullptr when nothing was started
        std::vector<std::shared_ptr<const Texture>> textures;
    };
    // What Start began, once; empty afterwards.
    static Started Take();
};

}  // namespace platform
