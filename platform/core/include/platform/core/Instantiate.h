#pragma once
// Copies of templates: every object, component and field of the original's tree, with
// references inside the tree pointing into the copy. The copy comes alive in the call.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

// Keeps the original's local placement under `parent` (the active scene's root when null).
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// Places the copy at a world position and z rotation.
GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation,
                        Transform* parent = nullptr);

template <class T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr) {
    return Instantiate(originalComponent.gameObject(), parent).template GetComponent<T>();
}

}  // namespace platform
