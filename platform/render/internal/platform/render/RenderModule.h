#pragma once
// The render step of the frame: the main camera's background, then every live renderer of the
// loaded scenes in sorting order (hierarchy order among equals). The frame is shown at the end
// of the frame, so modules that render after this one (the user interface) draw on top and
// end-of-frame routines still see it. Keeps Screen at the target's size. When it draws every
// frame, images loaded (by a scene, a template) are decoded ahead on other threads and then
// uploaded ahead, a few rows at a time at the start of each frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureDecoder.h"

namespace platform {

class RendererComponent;

class RenderModule : public EngineModule {
public:
    RenderModule(Engine& engine, std::unique_ptr<RenderTarget> target);

    // Live renderers come and go through these (see RendererComponent); the draw order is
    // sorted again only when they, their sorting orders or the hierarchy changed.
    void Add(RendererComponent& renderer);
    void Remove(RendererComponent& renderer);

    Renderer& renderer() { return renderer_; }
    // Images loaded so far that are still being decoded or uploaded ahead of their first draw;
    // a scene loaded over several frames shows once this is 0, so that its first frame waits
    // for none.
    std::size_t imagesPreparingAhead();
    // Writes this frame as a PNG just before it is shown.
    void RequestScreenshot(std::string path);
    // How many of the requested screenshots could not be written (each with its error line).
    int failedScreenshots() const { return failedScreenshots_; }
    // An offscreen run that only takes screenshots draws just the frames it saves, so that a
    // long headless run with one picture costs no more than one without.
    void drawOnlyForScreenshots(bool value) { drawOnlyForScreenshots_ = value; }
    // Whether this frame is drawn; the modules that draw after this one ask.
    bool drawsThisFrame() const { return !drawOnlyForScreenshots_ || !screenshots_.empty(); }
    // A window rests on a still screen: a frame that would draw exactly what the last frame shown
    // did is neither drawn nor shown (a screenshot's frame always is).
    void restWhenStill(bool value) { renderer_.keepFrames(value); }
    // Whether the frame just ended rested; the next frame draws in any case after Redraw (the
    // window was uncovered).
    bool rested() const { return rested_; }
    void Redraw() { redraw_ = true; }
    // Frames shown so far, and when the last one was handed to the target to show (a window
    // waits for vsync there).
    std::uint64_t presents() const { return presents_; }
    std::chrono::steady_clock::time_point presentStarted() const { return presentStarted_; }

    // In place of a frame while the game is paused: the screen filled with `background` and
    // `text` (a font under the content directory) centred on it, then shown like a frame, with
    // the screenshots asked for.
    void DrawCover(std::string_view text, const std::string& font, Color background, Color colour);

    void BeginFrame() override;
    void Render() override;
    void EndFrame() override;
    bool preparingAhead() override { return imagesPreparingAhead() > 0; }

private:
    // The images loaded since the last call, handed to the decoder and queued for upload.
    void takeLoaded();
    // The live renderers in drawing order.
    const std::vector<RendererComponent*>& drawOrder();

    Engine& engine_;
    Renderer renderer_;
    std::vector<RendererComponent*> renderers_;
    std::vector<RendererComponent*> drawOrder_;
    bool sorted_ = false;
    std::uint64_t sortedAtHierarchy_ = 0;
    std::uint64_t sortedAtSorting_ = 0;
    std::unique_ptr<TextureDecoder> decoder_;
    std::vector<std::string> screenshots_;
    int failedScreenshots_ = 0;
    bool drawOnlyForScreenshots_ = false;
    bool rested_ = false, redraw_ = false;
    std::uint64_t presents_ = 0;
    std::chrono::steady_clock::time_point presentStarted_;
};

}  // namespace platform
