#include "platform/render/RenderModule.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ImageAssets.h"
#include "platform/render/EarlyImages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

// About a millisecond of uploading a frame with Mesa's software GL; a 1440 x 720 image then takes
// two frames.
constexpr std::size_t kUploadAheadBytes = 2 << 20;
#ifndef __EMSCRIPTEN__
// Pixels decoded ahead and not uploaded yet are memory held for nothing: decoding runs no further
// ahead than the next frame's upload (and one image larger than that alone).
constexpr std::size_t kDecodeAheadBytes = kUploadAheadBytes;

std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()) * 4;
}
#endif

void followTarget(const Renderer& renderer) {
    const PixelSize size = renderer.size();
    Screen::size(size.width, size.height);
}

}  // namespace

RenderModule::RenderModule(Engine& engine, std::unique_ptr<RenderTarget> target)
    : engine_(engine), renderer_(std::move(target)) {
    followTarget(renderer_);
    // The threads that began decoding the first scene's images while the window opened.
    EarlyImages::Started early = EarlyImages::Take();
    decoder_ = early.decoder ? std::move(early.decoder) : std::make_unique<TextureDecoder>();
    // The first frame draws them, so they are not held back as later images are.
    renderer_.textures().Ahead(early.textures);
    // Those already live; later ones come through Add.
    for (GameObject* object : engine.AllObjects())
        for (const auto& component : object->components())
            if (auto* r = dynamic_cast<RendererComponent*>(component.get()); r && r->isActiveAndEnabled())
                renderers_.push_back(r);
}

void RenderModule::Add(RendererComponent& renderer) {
    renderers_.push_back(&renderer);
    sorted_ = false;
}

void RenderModule::Remove(RendererComponent& renderer) {
    std::erase(renderers_, &renderer);
    // Erasing keeps the others in order, so the sorted list stays valid without another sort.
    std::erase(drawOrder_, &renderer);
}

const std::vector<RendererComponent*>& RenderModule::drawOrder() {
    const std::uint64_t hierarchy = Transform::hierarchyChanges();
    const std::uint64_t sorting = RendererComponent::sortingChanges();
    if (sorted_ && hierarchy == sortedAtHierarchy_ && sorting == sortedAtSorting_) return drawOrder_;
    // Hierarchy order, as a depth-first walk meets the objects, then the component's own: each
    // drawn object's path of places from its scene's roots down, so that only the children of
    // its ancestors are counted, never a list of thousands that draws nothing.
    std::unordered_map<const GameObject*, std::size_t> roots;
    for (const GameObject* root : engine_.RootObjects()) roots.emplace(root, roots.size());
    std::unordered_map<const Transform*, std::unordered_map<const Transform*, std::size_t>> places;
    auto placeOf = [&places](const Transform& child) {
        auto& siblings = places[child.parent()];
        if (siblings.empty())
            for (const Transform* sibling : child.parent()->children()) siblings.emplace(sibling, siblings.size());
        return siblings[&child];
    };
    struct Key {
        int sortingOrder;
        std::vector<std::size_t> path;  // empty: outside the loaded scenes, after all others
        std::size_t component;
    };
    std::vector<std::pair<Key, RendererComponent*>> keyed;
    keyed.reserve(renderers_.size());
    for (RendererComponent* r : renderers_) {
        const GameObject& object = r->gameObject();
        const auto& components = object.components();
        const auto at =
            std::find_if(components.begin(), components.end(), [r](const auto& c) { return c.get() == r; });
        std::vector<std::size_t> path;
        const Transform* t = &object.transform();
        for (; t->parent(); t = t->parent()) path.push_back(placeOf(*t));
        const auto root = roots.find(&t->gameObject());
        if (root != roots.end()) {
            path.push_back(root->second);
            std::reverse(path.begin(), path.end());
        } else {
            path.clear();
        }
        keyed.push_back({{r->sortingOrder(), std::move(path), static_cast<std::size_t>(at - components.begin())}, r});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const Key& x = a.first;
        const Key& y = b.first;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        // Outside the loaded scenes, after all that a walk of them meets.
        if (x.path.empty() != y.path.empty()) return y.path.empty();
        if (x.path != y.path) return x.path < y.path;
        return x.component < y.component;
    });
    drawOrder_.clear();
    for (const auto& [key, r] : keyed) drawOrder_.push_back(r);
    sorted_ = true;
    sortedAtHierarchy_ = hierarchy;
    sortedAtSorting_ = sorting;
    return drawOrder_;
}

void RenderModule::RequestScreenshot(std::string path) {
    screenshots_.push_back(std::move(path));
}

void RenderModule::BeginFrame() {
    followTarget(renderer_);
    if (drawOnlyForScreenshots_) return;
    takeWanted();
    renderer_.textures().UploadAhead(kUploadAheadBytes);
}

void RenderModule::takeWanted() {
    std::vector<std::shared_ptr<const Texture>> wanted = ImageAssets::TakeWanted();
#ifdef __EMSCRIPTEN__
    // A browser page decodes nothing ahead, so it has nothing to upload ahead either.
    (void)wanted;
#else
    wanted_.insert(wanted_.end(), wanted.begin(), wanted.end());
    std::size_t held = renderer_.textures().bytesAhead();
    std::vector<std::shared_ptr<const Texture>> next;
    while (!wanted_.empty()) {
        std::shared_ptr<const Texture> texture = wanted_.front().lock();
        if (texture && held > 0 && held + bytesOf(*texture) > kDecodeAheadBytes) break;
        wanted_.pop_front();
        if (!texture || texture->decoded()) continue;
        held += bytesOf(*texture);
        next.push_back(std::move(texture));
    }
    renderer_.textures().Ahead(next);
    decoder_->Add(std::move(next));
#endif
}

std::size_t RenderModule::imagesPreparingAhead() {
    if (drawOnlyForScreenshots_) return 0;
    takeWanted();
    return wanted_.size() + decoder_->Pending() + renderer_.textures().waitingAhead();
}

void RenderModule::Render() {
    if (!drawsThisFrame()) return;
    const Camera* camera = Camera::main();
    // Without a main camera the frame is plain opaque black.
    renderer_.Clear(camera ? camera->backgroundColor() : Color{0, 0, 0, 1});
    if (!camera) return;

    const PixelSize size = renderer_.size();
    const Affine2D worldToPixels = camera->WorldToPixels(size.width, size.height);
    // The loop walks drawOrder_ itself, so a Draw must not cause a Remove.
    for (RendererComponent* r : drawOrder())
        if (r->isActiveAndEnabled()) r->Draw(renderer_, worldToPixels);
}

void RenderModule::DrawCover(std::string_view text, const std::string& font, Color background, Color colour) {
    if (!drawsThisFrame()) return;
    renderer_.Clear(background);
    const PixelSize size = renderer_.size();
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    // Readable on any screen: a twentieth of the shorter side, wrapped within nine tenths of the width.
    const int pixels = std::max(12, std::min(size.width, size.height) / 20);
    const TextStyle style{.fontPath = Resources::Path(font).string(),
                          .pixelSize = pixels,
                          .color = colour,
                          .horizontal = HorizontalAlignment::Centre,
                          .vertical = VerticalAlignment::Middle,
                          .fit = TextFit::Wrap,
                          .boxWidth = static_cast<int>(width * 0.9f),
                          .boxHeight = size.height};
    renderer_.DrawText(text, {width * 0.05f, 0, width * 0.9f, height}, style);
    EndFrame();
}

void RenderModule::EndFrame() {
    rested_ = false;
    if (!drawsThisFrame()) return;
    // Images this frame shows for the first time are decoded on the decoder's threads while
    // the drawing goes on, rather than one after another as the drawing meets them.
    decoder_->AddFirst(renderer_.undecodedImages());
    if (!renderer_.FinishFrame(redraw_ || !screenshots_.empty())) {
        rested_ = true;
        return;
    }
    redraw_ = false;
    for (const std::string& path : screenshots_)
        if (!renderer_.target().SavePng(path)) ++failedScreenshots_;
    screenshots_.clear();
    presentStarted_ = std::chrono::steady_clock::now();
    renderer_.Present();
    ++presents_;
}

}  // namespace platform
