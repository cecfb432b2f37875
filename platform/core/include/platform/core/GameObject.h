#pragma once
// A scene object: a name, its own active flag, a transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class Scene;
class Engine;

// dynamic_cast<T*>(component), remembered for each kind of component (see Component.h).
template <class T>
T* ComponentCast(Component* component);
template <class T, class... Args>
std::shared_ptr<T> MakeComponent(Args&&... args);

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent`.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    explicit GameObject(Engine& engine);
    ~GameObject() override;

    const std::string& name() const { return name_.name(); }
    void name(std::string_view value) { name_.name(value); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // Counts the objects on this thread shown, hidden or destroyed, so that what finds objects
    // can tell when what it found may have changed.
    static std::uint64_t presenceChanges() { return presenceChanges_; }

    // The scene the object belongs to; nullptr for templates loaded from resources.
    Scene* scene() const;
    bool isTemplate() const { return scene() == nullptr; }
    // Destroyed, itself or with an ancestor: from the Destroy call on it is no longer updated,
    // drawn, met by ray casts or found by the engine's queries and GetComponent(s)InChildren.
    // Its parent lists it among its children until its memory is released at the end of the
    // frame.
    bool destroying() const;
    // Path of names from the root, separated by '/'.
    std::string path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = MakeComponent<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (by type name, when loading a scene).
    Component& AddComponent(std::shared_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* found = ComponentCast<T>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* found = ComponentCast<T>(c.get())) out.push_back(found);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (destroying_ || (!includeInactive && !activeInHierarchy())) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Visits this object and then its descendants, depth first; safe against changes to the
    // children lists made by the visit.
    template <class F>
    void ForEachInTree(F&& visit) {
        visit(*this);
        const std::vector<Transform*> children = transform_.children();
        for (Transform* child : children) child->gameObject().ForEachInTree(visit);
    }
    Engine& engine() const { return engine_; }

private:
    friend class Transform;
    friend class Engine;
    friend class Component;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (destroying_ || (!includeInactive && !activeInHierarchy())) return;
        for (T* found : GetComponents<T>()) out.push_back(found);
        for (const Transform* child : transform_.children())
            child->gameObject().collectInChildren(out, includeInactive);
    }
    void attach(std::shared_ptr<Component> component);
    void hierarchyChanged(bool wasActiveInHierarchy, Scene* oldScene, bool wasRoot);
    int rootIndex() const;
    void rootIndex(int index);

    // The flags first, where they fit in the room Object leaves at its end: a list of thousands
    // of entries is made of objects.
    bool activeSelf_ = true;
    bool destroying_ = false;  // set on the whole tree by Destroy
    bool removed_ = false;     // detached and about to be released
    Named name_;
    Engine& engine_;
    Transform transform_{*this};
    std::vector<std::shared_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    static inline thread_local std::uint64_t presenceChanges_ = 0;
};

}  // namespace platform
