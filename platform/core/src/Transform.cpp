/*
 * Maintains the tree of transforms and converts between local and world placement. Each transform
 * stores only its local position, scale and rotation about z; world values are worked out on
 * demand by walking the parent links, so moving a parent needs no update of its children. Parent
 * and child links are changed together, and SetParent refuses cycles, which those walks need in
 * order to end.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"

namespace platform {
namespace {

constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;

// Turns x and y and leaves z alone: 90 degrees takes (1, 0) to (0, 1).
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * degToRad), s = std::sin(degrees * degToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to 0 cannot be undone, so it gives 0 instead of infinity or NaN.
Vec3 divide(Vec3 v, Vec3 by) {
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}

Vec3 multiply(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

// Removes the links on both sides but does not tell the game object; SetParent does that once the
// new parent is in place.
void Transform::detach() {
    if (!parent_) return;
    ++placementChanges_;
    noteHierarchyChange();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

// A null parent makes this a root. With worldPositionStays the local values are recalculated to
// keep the world placement; otherwise they stay and the object may jump.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A parent that is this transform or lies below it would close a loop, so the call does
    // nothing.
    if (parent && (parent == this || parent->IsChildOf(*this))) return;
    // These values depend on the current parent, so they must be read before detach.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = gameObject_.activeInHierarchy();
    const bool wasRoot = parent_ == nullptr;
    Scene* oldScene = gameObject_.scene();
    detach();
    ++placementChanges_;
    noteHierarchyChange();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        position(worldPosition);
        rotation(worldRotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        localScale(parent ? divide(worldScale, parent->lossyScale()) : worldScale);
    }
    // Comes last, so the game object can compare its former state with the finished new one.
    gameObject_.hierarchyChanged(wasActive, oldScene, wasRoot);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_.rootIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject_.rootIndex(index);
        return;
    }
    noteHierarchyChange();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the limit is the last place: with three siblings, index 5
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Also true for the transform itself, which SetParent and other callers have to allow for.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Follows names separated by '/', one level of children at a time. At each level the first child
// with the name is taken, and later namesakes are not tried. An empty path gives this transform,
// and a missing part gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->gameObject_.name() == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Applies scale, then rotation, then position at each level up to the root. With scale 2, rotation
// 90 and position (3, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (3, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = rotateZ(multiply(p, t->localScale_), t->localRotation_) + t->localPosition_;
    return p;
}

// Undoes TransformPoint from the root downwards, with the steps at each level reversed: (3, 2)
// becomes (0, 2), then (2, 0), then (1, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return divide(rotateZ(p - localPosition_, -localRotation_), localScale_);
}

Vec3 Transform::position() const {
    // The parent does the conversion because localPosition_ is expressed in the parent's space.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vec3 world) {
    localPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// A plain sum that is not wrapped, so 200 under 200 gives 400.
float Transform::rotation() const {
    float degrees = 0;
    for (const Transform* t = this; t; t = t->parent_) degrees += t->localRotation_;
    return degrees;
}

void Transform::rotation(float worldDegrees) {
    localRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

// Multiplies the scales axis by axis and ignores rotation, so it is inexact under a rotated parent
// with unequal scales.
Vec3 Transform::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->parent_) s = multiply(s, t->localScale_);
    return s;
}

}  // namespace platform
