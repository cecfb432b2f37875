#pragma once
// The render step of the frame: the main camera's background, then every live renderer of the
// loaded scenes in sorting order (hierarchy order among equals). The frame is shown at the end
// of the frame, so modules that render after this one (the user interface) draw on top and
// end-of-frame routines still see it. Keeps Screen at the target's size. When it draws every
// frame, the images asked for ahead (those a scene shows at once, a flip-book's coming frames)
// are decoded on other threads, never much further ahead than the uploads, and uploaded a few
// rows at a time at the start of each frame; an image first drawn without being asked for is
// decoded and uploaded in the frame that draws it.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureDecoder.h"

namespace platform {

class RendererComponent;
class Texture;

class RenderModule : public EngineModule {
public:
    RenderModule(Engine& engine, std::unique_ptr<RenderTarget> target);

    // Live renderers come and go through these (see RendererComponent); the draw order is
    // sorted again only when they, their sorting orders or the hierarchy changed.
    void Add(RendererComponent& renderer);
    void Remove(RendererComponent& renderer);

    Renderer& renderer() { return renderer_; }
    // Images asked for ahead so far that are still waiting for their decode or upload; a scene
    // loaded over several frames shows once this is 0, so that its first frame waits for none
    // of those it shows at once.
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
    // The images asked for since the last call join those waiting, which go to the decoder and
    // the upload queue as far as the pixels held ahead allow.
    void takeWanted();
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
    std::deque<std::weak_ptr<const Texture>> wanted_;
    std::vector<std::string> screenshots_;
    int failedScreenshots_ = 0;
    bool drawOnlyForScreenshots_ = false;
    bool rested_ = false, redraw_ = false;
    std::uint64_t presents_ = 0;
    std::chrono::steady_clock::time_point presentStarted_;
};

}  // namespace platform
