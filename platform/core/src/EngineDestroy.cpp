// How objects and components leave the engine: at the Destroy call they stop taking part
// (disabled, out of the update lists, their routines and invokes stopped); at the frame's end,
// or once their delay is up, OnDestroy runs and they are released.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"

namespace platform {

void Engine::Destroy(GameObject& object) {
    PLATFORM_ASSERT(&object.engine() == this, "an object is destroyed by the engine that holds it");
    if (object.destroying_) return;
    retireTree(object);
    pending_.push_back({object.weak_from_this(), true, clock_.time});
}

void Engine::Destroy(GameObject& object, float delay) {
    if (delay <= 0) return Destroy(object);
    if (object.destroying_) return;
    pending_.push_back({object.weak_from_this(), true, clock_.time + delay});
}

void Engine::Destroy(Component& component) {
    PLATFORM_ASSERT(&component.gameObject().engine() == this, "a component is destroyed by the engine that holds it");
    if (component.destroying_) return;
    retire(component);
    pending_.push_back({component.weak_from_this(), false, clock_.time});
}

void Engine::processDestroys(bool all) {
    // Most frames nothing is due: the waiting list stays as it is.
    if (!all && std::none_of(pending_.begin(), pending_.end(),
                             [this](const PendingDestroy& p) { return p.at <= clock_.time; }))
        return;
    bool removedAny = false;
    // Removal may destroy more (OnDestroy of game code); go on until nothing due is left.
    for (bool progress = true; progress;) {
        progress = false;
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (PendingDestroy& p : pending_) (all || p.at <= clock_.time ? due : later).push_back(std::move(p));
        pending_ = std::move(later);
        for (const PendingDestroy& p : due) {
            const std::shared_ptr<Object> target = p.target.lock();
            if (!target) continue;
            if (p.isObject) {
                auto& object = static_cast<GameObject&>(*target);
                if (object.removed_) continue;
                removeObject(object);
                removedAny = progress = true;
            } else if (auto& component = static_cast<Component&>(*target); !component.removed_) {
                removeComponent(component);
                progress = true;
            }
        }
    }
    if (removedAny) std::erase_if(objects_, [](const auto& o) { return o->removed_; });
}

void Engine::retireTree(GameObject& object) {
    if (object.destroying_) return;
    if (!object.isTemplate() && suspended_ == 0 && Trace::enabled()) Trace::Emit("destroy", {{"path", object.path()}});
    // The whole tree is marked before any OnDisable runs, so that none of them sees a live part.
    object.ForEachInTree([](GameObject& o) { o.destroying_ = true; });
    ++GameObject::presenceChanges_;
    object.ForEachInTree([this](GameObject& o) {
        for (const auto& c : std::vector(o.components_)) retire(*c);
    });
}

void Engine::retire(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    if (c.live_) {
        c.live_ = false;
        removeFromUpdates(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
        c.liveChanged(false);
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
        routines_.StopAll(*behaviour);
        CancelInvokes(*behaviour, {});
    }
}

void Engine::teardown(Component& c) {
    retire(c);
    if (c.removed_) return;
    c.removed_ = true;
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Engine::removeObject(GameObject& object) {
    retireTree(object);
    object.ForEachInTree([this](GameObject& o) {
        for (const auto& c : std::vector(o.components_)) teardown(*c);
    });
    object.ForEachInTree([](GameObject& o) { o.removed_ = true; });
    Transform::noteHierarchyChange();
    if (object.transform_.parent_)
        object.transform_.detach();
    else if (object.scene_)
        std::erase(object.scene_->roots_, &object);
    object.scene_ = nullptr;
}

void Engine::removeComponent(Component& component) {
    teardown(component);
    auto& list = component.gameObject_->components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

}  // namespace platform
