/*
 * Keeps an object's active state, its components and its place among the scene's roots, and tells
 * the engine when a change alters what is live. Whether an object is active or being destroyed is
 * worked out on demand by walking the parent links, so one flag on an ancestor covers its whole
 * subtree. A scene is likewise looked up through the topmost ancestor. SetActive and
 * hierarchyChanged compare the effective state before and after, and ask for a RefreshTree only
 * when it flipped.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"

namespace platform {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::current().CreateObject(std::move(name), parent, nullptr);
}

GameObject::GameObject(Engine& engine) : engine_(engine) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Read before the flag changes. Under an inactive parent both readings are false, so the flag
    // flips without a refresh.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    ++presenceChanges_;
    if (!isTemplate() && !engine_.lifecycleSuspended() && Trace::enabled())
        Trace::Emit("active", {{"path", path()}, {"value", value}});
    if (was != activeInHierarchy()) engine_.RefreshTree(*this);
}

bool GameObject::destroying() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().destroying_) return true;
    return false;
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

std::string GameObject::path() const {
    std::string out = name();
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        out = t->gameObject().name() + "/" + out;
    return out;
}

Component& GameObject::AddComponent(std::shared_ptr<Component> component) {
    Component& added = *component;
    attach(std::move(component));
    return added;
}

void GameObject::attach(std::shared_ptr<Component> component) {
    component->gameObject_ = this;
    Component& added = *component;
    // The owner is set and the list holds the component before Refresh runs, so code reached from
    // there finds it attached.
    components_.push_back(std::move(component));
    engine_.Refresh(added);
}

void GameObject::hierarchyChanged(bool wasActiveInHierarchy, Scene* oldScene, bool wasRoot) {
    Transform::noteHierarchyChange();
    const bool isRoot = transform_.parent() == nullptr;
    // An object that gains a parent leaves the root list and drops its own scene pointer. One that
    // loses its parent joins the end of oldScene's roots, or no list if that is null.
    if (wasRoot && !isRoot && scene_) {
        std::erase(scene_->roots_, this);
        scene_ = nullptr;
    } else if (!wasRoot && isRoot) {
        scene_ = oldScene;
        if (scene_) scene_->roots_.push_back(this);
    }
    if (wasActiveInHierarchy != activeInHierarchy()) engine_.RefreshTree(*this);
}

int GameObject::rootIndex() const {
    if (!scene_) return 0;
    const auto& roots = scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::rootIndex(int index) {
    if (!scene_) return;
    Transform::noteHierarchyChange();
    auto& roots = scene_->roots_;
    std::erase(roots, this);
    // Clamped after the removal, so the size no longer counts this object: with roots A, B, C,
    // moving A to index 5 gives 2, which puts it last.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

}  // namespace platform
