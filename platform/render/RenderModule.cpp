/*
 * Carries a frame through three steps: BeginFrame matches Screen to the target, Render clears and
 * draws, and EndFrame saves queued screenshots and presents. Render and EndFrame both skip the
 * frame when drawsThisFrame says no, and the screenshot queue feeds that answer.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageAssets.h"
#include "platform/render/RendererComponent.h"

namespace platform {
namespace {

void followTarget(const Renderer& renderer) {
    const PixelSize size = renderer.size();
    Screen::size(size.width, size.height);
}

}  // namespace

RenderModule::RenderModule(Engine& engine, std::unique_ptr<RenderTarget> target)
    : engine_(engine), renderer_(std::move(target)) {
    // Gives Screen a valid size before the first BeginFrame.
    followTarget(renderer_);
}

void RenderModule::RequestScreenshot(std::string path) {
    screenshots_.push_back(std::move(path));
}

void RenderModule::BeginFrame() {
    followTarget(renderer_);
    if (!drawOnlyForScreenshots_) decoder_.Add(ImageAssets::TakeUndecoded());
}

void RenderModule::Render() {
    if (!drawsThisFrame()) return;
    const Camera* camera = Camera::main();
    renderer_.Clear(camera ? camera->backgroundColor() : Color{0, 0, 0, 1});
    // Without a camera the frame is plain opaque black, and EndFrame still saves and presents it.
    if (!camera) return;

    std::vector<RendererComponent*> drawn;
    for (GameObject* object : engine_.AllObjects())
        for (const auto& component : object->components())
            if (auto* r = dynamic_cast<RendererComponent*>(component.get()); r && r->isActiveAndEnabled())
                drawn.push_back(r);
    // Stability keeps the gathering order among equals: A, B, C with orders 1, 0, 1 draw as B, A,
    // C.
    std::ranges::stable_sort(drawn, {}, [](const RendererComponent* r) { return r->sortingOrder(); });

    const PixelSize size = renderer_.size();
    const Affine2D worldToPixels = camera->WorldToPixels(size.width, size.height);
    for (RendererComponent* r : drawn) r->Draw(renderer_, worldToPixels);
}

void RenderModule::EndFrame() {
    if (!drawsThisFrame()) return;
    // Read back before Present, since SDL leaves the back buffer's contents undefined afterwards.
    for (const std::string& path : screenshots_)
        if (!renderer_.target().SavePng(path)) ++failedScreenshots_;
    screenshots_.clear();
    renderer_.Present();
}

}  // namespace platform
