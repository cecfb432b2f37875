#pragma once
// Placement of a scene object in its parent: position, rotation about the z axis (degrees) and
// scale, and the ordered list of children. World values compose the parents' placements.
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Among the children of its parent, or the roots of its scene.
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    bool IsChildOf(const Transform& ancestor) const;
    // Child by name or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    Vec3 localPosition() const { return localPosition_; }
    void localPosition(Vec3 value) { changed(localPosition_, value); }
    float localRotation() const { return localRotation_; }
    void localRotation(float degrees) { changed(localRotation_, degrees); }
    Vec3 localScale() const { return localScale_; }
    void localScale(Vec3 value) { changed(localScale_, value); }

    Vec3 position() const;
    void position(Vec3 world);
    float rotation() const;
    void rotation(float worldDegrees);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Counts the changes of any transform's placement or parent, so that what follows
    // transforms (the 2D physics world) can tell whether anything moved since it last looked.
    static std::uint64_t placementChanges() { return placementChanges_; }
    // Counts the changes of the tree itself: parents, sibling and root order, objects and
    // scenes coming and going, so that lists kept in hierarchy order know when to sort again.
    static std::uint64_t hierarchyChanges() { return hierarchyChanges_; }

private:
    friend class GameObject;
    friend class Engine;
    void detach();
    template <class T>
    void changed(T& member, T value) {
        if (member == value) return;
        member = value;
        ++placementChanges_;
    }

    static void noteHierarchyChange() { ++hierarchyChanges_; }

    static inline std::uint64_t placementChanges_ = 0;
    static inline std::uint64_t hierarchyChanges_ = 0;

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
