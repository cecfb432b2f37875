/*
 * Shows the current animation frame on a sprite renderer, an image or a mesh's material. Each
 * class finds its component on first use through one shared lookup and keeps it, and OnFrameChange
 * then writes frame() to it.
 */
#include "Tovi/util/ImageAnimation.h"
#include "Tovi/util/MeshAnimation.h"
#include "Tovi/util/SpriteAnimation.h"

namespace Tovi {
namespace {

// The component of type T on `owner`'s object, looked up once into `cache`.
template <class T>
T& target(const platform::Component& owner, platform::Ref<T>& cache, const char* what) {
    // A failed lookup leaves the cache empty, so the next use searches again.
    if (!cache) cache = owner.GetComponent<T>();
    if (!cache)
        throw platform::MissingReference(owner.gameObject().path() + " has no " + what + " to animate");
    return *cache;
}

}  // namespace

platform::SpriteRenderer& SpriteAnimation::spriteRenderer() {
    return target(*this, _spriteRenderer, "sprite renderer");
}

void SpriteAnimation::OnFrameChange() {
    spriteRenderer().sprite(frame());
}

platform::Image& ImageAnimation::Image() {
    return target(*this, _Image, "image");
}

void ImageAnimation::OnFrameChange() {
    Image().sprite(frame());
}

platform::MeshRenderer& MeshAnimation::meshRenderer() {
    return target(*this, _meshRenderer, "mesh renderer");
}

platform::Material& MeshAnimation::Material() {
    if (!_Material) {
        // The result is dropped on purpose: what gets cached is the shared material as it stands
        // after this call, so keep the order.
        meshRenderer().material();
        _Material = meshRenderer().sharedMaterial();
    }
    return *_Material;
}

void MeshAnimation::OnFrameChange() {
    const auto& shown = frame();
    // An empty frame sets a null texture rather than being dereferenced.
    Material().mainTexture(shown ? shown->texture() : nullptr);
}

}  // namespace Tovi
