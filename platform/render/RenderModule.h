#pragma once
// The render step of the frame: the main camera's background, then every live renderer of the
// loaded scenes in sorting order (hierarchy order among equals). The frame is shown at the end
// of the frame, so modules that render after this one (the user interface) draw on top and
// end-of-frame routines still see it. Keeps Screen at the target's size. When it draws every
// frame, images loaded (by a scene, a template) are decoded ahead on other threads.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureDecoder.h"

namespace platform {

class RenderModule : public EngineModule {
public:
    RenderModule(Engine& engine, std::unique_ptr<RenderTarget> target);

    Renderer& renderer() { return renderer_; }
    // Writes this frame as a PNG just before it is shown.
    void RequestScreenshot(std::string path);
    // How many of the requested screenshots could not be written (each with its error line).
    int failedScreenshots() const { return failedScreenshots_; }
    // An offscreen run that only takes screenshots draws just the frames it saves, so that a
    // long headless run with one picture costs no more than one without.
    void drawOnlyForScreenshots(bool value) { drawOnlyForScreenshots_ = value; }
    // Whether this frame is drawn; the modules that draw after this one ask.
    bool drawsThisFrame() const { return !drawOnlyForScreenshots_ || !screenshots_.empty(); }

    void BeginFrame() override;
    void Render() override;
    void EndFrame() override;

private:
    Engine& engine_;
    Renderer renderer_;
    TextureDecoder decoder_;
    std::vector<std::string> screenshots_;
    int failedScreenshots_ = 0;
    bool drawOnlyForScreenshots_ = false;
};

}  // namespace platform
