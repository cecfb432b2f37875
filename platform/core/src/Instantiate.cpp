/*
 * Clones an object tree in two passes, then brings the clone to life. copyTree makes the objects
 * and components and maps each original to its copy; only then are the registered fields copied,
 * so a field's copy function has the complete map even for something later in the tree. Both
 * passes run under a lifecycle hold. The root gets its position and rotation after that, and
 * RefreshTree comes last.
 */
#include "platform/core/Instantiate.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/TypeInfo.h"

namespace platform {

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return Engine::current().Instantiate(original, parent, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent) {
    return Engine::current().Instantiate(original, parent, &position, &rotation);
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                                const float* rotation) {
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> copied;
    GameObject& root = [&]() -> GameObject& {
        // The hold lasts for the lambda only, so it has ended before the pose is set and
        // RefreshTree runs.
        LifecycleHold hold(*this);
        GameObject& copy = copyTree(original, parent, map, copied);
        for (const auto& [source, target] : copied) {
            const TypeInfo* type = TypeRegistry::instance().Find(typeid(*source));
            // type cannot be null here: copyTree records a pair only after finding the source's
            // type in the registry.
            for (const FieldInfo& field : type->fields) field.copy(*source, *target, map);
        }
        return copy;
    }();
    // Without these the root keeps the original's local values, now read relative to the new
    // parent.
    if (position) root.transform().position(*position);
    if (rotation) root.transform().rotation(*rotation);
    if (Trace::enabled()) root.ForEachInTree([](GameObject& o) { Trace::Emit("create", {{"path", o.path()}}); });
    RefreshTree(root);
    return root;
}

GameObject& Engine::copyTree(const GameObject& original, Transform* parent, CopyMap& map,
                             std::vector<std::pair<const Component*, Component*>>& copied) {
    GameObject& copy = CreateObject({}, parent, nullptr);
    copy.name_.name(original.name_.sharedName());
    map[&original] = &copy;
    copy.activeSelf_ = original.activeSelf_;
    // activeSelf_ is written directly, so the counter that SetActive would raise is raised here,
    // and no refresh starts on a half-built tree.
    ++GameObject::presenceChanges_;
    copy.transform().localPosition(original.transform().localPosition());
    copy.transform().localRotation(original.transform().localRotation());
    copy.transform().localScale(original.transform().localScale());
    // Lists of the size they end at: a list of thousands of copies holds no spare room.
    copy.components_.reserve(original.components_.size());
    copy.transform_.children_.reserve(original.transform_.children_.size());
    for (const auto& component : original.components()) {
        const TypeInfo* type = TypeRegistry::instance().Find(typeid(*component));
        // An unregistered component is logged and left out, and the rest of the tree is still
        // copied. It gets no entry in the map either.
        if (!type || !type->createComponent) {
            Log::Error("cannot copy a component of " + original.path() + ": its type is not registered");
            continue;
        }
        std::shared_ptr<Component> target = type->createComponent();
        // Set before attach, because attach calls Refresh on the component.
        target->enabled_ = component->enabled_;
        map[component.get()] = target.get();
        copied.emplace_back(component.get(), target.get());
        copy.attach(std::move(target));
    }
    for (const Transform* child : original.transform().children())
        copyTree(child->gameObject(), &copy.transform(), map, copied);
    return copy;
}

}  // namespace platform
