/*
 * Runs the game frame by frame and carries components through their lifecycle. Step advances the
 * clock, calls modules, component hooks, routines and invokes in a fixed order, and leaves
 * removal, scene requests and list compaction to the frame's end. Refresh compares what a
 * component should be with what it is, and moves it in or out of the update lists that Step walks.
 * Callbacks may change these lists during a walk, so entries are blanked or marked first and
 * erased afterwards. Engines nest on a thread: the newest is current until it ends.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/TypeInfo.h"

namespace platform {
namespace {

thread_local Engine* currentEngine = nullptr;

}  // namespace

// The engine that was current is kept in previous_ and comes back when this one ends. The trace
// clock captures this, so the destructor has to replace it.
Engine::Engine() : modulesVersion_(++moduleChanges), previous_(currentEngine) {
    currentEngine = this;
    Trace::clock([this](nlohmann::ordered_json& line) {
        line["frame"] = clock_.frameCount;
        line["t"] = clock_.time;
        line["rt"] = clock_.realtime;
    });
}

Engine::~Engine() {
    PLATFORM_ASSERT(currentEngine == this, "engines end in the reverse order of their start");
    // Destroyed objects still waiting for the frame's end get their OnDestroy too.
    for (Scene* scene : {scenes_.activeScene(), &scenes_.persistentScene()})
        for (GameObject* root : std::vector(scene->roots_))
            root->ForEachInTree([this](GameObject& object) {
                for (const auto& c : std::vector(object.components_)) teardown(*c);
            });
    // The step lists hold bare pointers to what modules_ owns, so they are emptied first. Modules
    // and objects both go while this engine is still the current one.
    for (auto& steps : moduleSteps_) steps.clear();
    modules_.clear();
    modulesVersion_ = ++moduleChanges;
    objects_.clear();
    currentEngine = previous_;
    if (previous_)
        Trace::clock([engine = previous_](nlohmann::ordered_json& line) {
            line["frame"] = engine->clock_.frameCount;
            line["t"] = engine->clock_.time;
            line["rt"] = engine->clock_.realtime;
        });
    else
        Trace::clock({});
}

// Holds nest by counting. Ending the last one wakes nothing by itself: components passed over
// meanwhile wait for the next Refresh, as ActivateScene gives to a whole scene.
Engine::LifecycleHold::~LifecycleHold() {
    PLATFORM_ASSERT(engine_.suspended_ > 0, "every hold of the lifecycle ends once");
    --engine_.suspended_;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

Engine* Engine::currentOrNull() {
    return currentEngine;
}

void Engine::addModule(std::shared_ptr<EngineModule> module, unsigned steps) {
    // One module may be listed under several steps: steps of 5 (binary 101) puts it in lists 0 and
    // 2. modules_ owns it; the lists only point.
    for (unsigned step = 0; step < 4; ++step)
        if (steps & (1u << step)) moduleSteps_[step].push_back(module.get());
    modules_.push_back(std::move(module));
    modulesVersion_ = ++moduleChanges;
}

void Engine::runModules(void (EngineModule::*step)(), ModuleStep which) {
    // The argument must be a single flag: its trailing zero bits give the list, so flag 4 selects
    // list 2.
    for (EngineModule* m : moduleSteps_[std::countr_zero(static_cast<unsigned>(which))]) (m->*step)();
}

void Engine::reportFailure(const Component& component, std::string_view what, const char* message) {
    Log::Error(std::string(what) + " of " + component.gameObject().path() + " failed: " + message);
}

GameObject& Engine::CreateObject(std::string name, Transform* parent, Scene* scene, bool isTemplate) {
    PLATFORM_ASSERT(!parent || &parent->gameObject().engine() == this, "an object's parent belongs to its engine");
    auto object = std::make_shared<GameObject>(*this);
    object->name(std::move(name));
    GameObject& created = *object;
    objects_.push_back(std::move(object));
    Transform::noteHierarchyChange();
    if (parent) {
        created.transform_.parent_ = parent;
        parent->children_.push_back(&created.transform_);
    } else if (!isTemplate) {
        created.scene_ = scene ? scene : scenes_.activeScene();
        created.scene_->roots_.push_back(&created);
    }
    if (!created.isTemplate() && !lifecycleSuspended() && Trace::enabled()) Trace::Emit("create", {{"path", created.path()}});
    return created;
}

// Brings a component in line with its object's state, and calls no lifecycle hook when they
// already agree. A disabled component on an active object gets Awake but not OnEnable; on an
// inactive object it gets neither until the object becomes active and Refresh runs again.
void Engine::Refresh(Component& c) {
    if (suspended_ > 0 || c.destroying_) return;
    GameObject& object = *c.gameObject_;
    auto alive = [&] { return !object.isTemplate() && !object.destroying() && object.activeInHierarchy(); };
    if (alive() && !c.awoken_) {
        // The flag is set before the callback, as live_ is below, so that a Refresh made from
        // inside it does not run it twice.
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Asked anew because Awake may have deactivated or destroyed the object.
    const bool active = alive();
    const bool wanted = active && c.enabled_ && !c.destroying_;
    if (wanted && !c.live_) {
        c.live_ = true;
        addToUpdates(c);
        c.liveChanged(true);
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!wanted && c.live_) {
        c.live_ = false;
        removeFromUpdates(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
        c.liveChanged(false);
    }
    // Routines end here when the object is inactive, not when the component alone is disabled.
    if (!active)
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) routines_.StopAll(*behaviour);
}

void Engine::RefreshTree(GameObject& root) {
    if (suspended_ > 0) return;
    root.ForEachInTree([this](GameObject& object) {
        std::vector<Component*> components;
        for (const auto& c : object.components_) components.push_back(c.get());
        for (Component* c : components) Refresh(*c);
    });
}

namespace {

// Which of the engine's update lists holds the components with each hook.
constexpr unsigned kListedHooks[3] = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook};

}  // namespace

// Only components with frame hooks of their own: a frame calls no empty hooks.
void Engine::addToUpdates(Component& c) {
    if (c.frameHooks_ == 0) return;
    PLATFORM_ASSERT(!c.updating_, "a component is in the update lists at most once");
    c.updating_ = true;
    for (int list = 0; list < 3; ++list)
        if (c.frameHooks_ & kListedHooks[list]) {
            c.updateIndex_[list] = static_cast<int>(updates_[list].size());
            updates_[list].push_back(&c);
        }
    if (!c.started_) {
        c.startIndex_ = static_cast<int>(starts_.size());
        starts_.push_back(&c);
    }
}

void Engine::removeFromUpdates(Component& c) {
    if (!c.updating_) return;
    c.updating_ = false;
    for (int list = 0; list < 3; ++list) {
        const int index = c.updateIndex_[list];
        if (index < 0) continue;
        PLATFORM_ASSERT(updates_[list][static_cast<size_t>(index)] == &c, "a component's update index points at it");
        // Blanked, not erased: a walk may be under way and the indexes of the others must hold.
        // Removing B from A, B, C leaves C at index 2; Step later closes the gap, and C becomes 1.
        updates_[list][static_cast<size_t>(index)] = nullptr;
        c.updateIndex_[list] = -1;
        updatesHaveHoles_ = true;
    }
    // Started later at its new place in the update list, if it comes back.
    if (c.startIndex_ >= 0) {
        starts_[static_cast<size_t>(c.startIndex_)] = nullptr;
        c.startIndex_ = -1;
    }
}

// The components waiting for Start are listed in the order they joined the update list, so they
// start in update order; those a Start brings to life start in the same frame.
void Engine::runStarts() {
    for (size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (!c) continue;
        // Taken off the list before Start runs, so a Start that disables its own component does
        // not touch the entry again. started_ is set even without a Start hook, since runList
        // passes over whatever has not started.
        starts_[i] = nullptr;
        c->startIndex_ = -1;
        c->started_ = true;
        if (c->frameHooks_ & kStartHook) Guard(*c, "Start", [c] { c->Start(); });
    }
    starts_.clear();
}

template <class Hook>
void Engine::runList(UpdateList list, Hook hook) {
    const std::vector<Component*>& updates = updates_[static_cast<int>(list)];
    // The count is fixed first: components that join during the walk wait for the next one.
    // Entries are read by index because joining may reallocate the list, and are null where a
    // component has left.
    const size_t count = updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updates[i];
        if (c && c->started_ && c->live_ && !c->resting_) Guard(*c, "update", [c, &hook] { hook(*c); });
    }
}

// Each list calls its own hook by name, a plain virtual call for every component.
void Engine::runUpdates(UpdateList list) {
    switch (list) {
        case UpdateList::Fixed:
            return runList(list, [](Component& c) { c.FixedUpdate(); });
        case UpdateList::Update:
            return runList(list, [](Component& c) { c.Update(); });
        case UpdateList::Late:
            return runList(list, [](Component& c) { c.LateUpdate(); });
    }
}

void Engine::Step(double realDelta) {
    PLATFORM_ASSERT(!stepping_, "a frame starts only after the last one ended, never from inside it");
    PLATFORM_ASSERT(suspended_ == 0, "no frame runs while the lifecycle is held");
    PLATFORM_ASSERT(currentEngine == this, "a frame runs on the engine of its thread");
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(stepping_);
    // A pause comes before a hold: component updates, routines and invokes all stand still, and
    // modules get only WhilePaused from here.
    if (paused_) {
        clock_.Idle(realDelta);
        for (const auto& m : modules_) m->WhilePaused();
        return;
    }
    if (held_) {
        heldStep(realDelta);
        return;
    }
    if (scenes_.preparationBudget().seconds > 0) frameStarted_ = std::chrono::steady_clock::now();
    clock_.Advance(realDelta);
    routines_.currentFrame = clock_.frameCount;
    routines_.time = clock_.time;
    routines_.realtime = clock_.realtime;

    runModules(&EngineModule::BeginFrame, kBeginFrameStep);
    // Runs as many fixed steps as the time gathered pays for, up to the maximum. Past it, whole
    // steps are dropped and the remainder kept: with a step of 0.02, 0.05 left over becomes 0.01.
    // The warning is logged only while fixedStepsDropped_ is unset.
    for (int steps = 0; clock_.fixedAccumulator >= Clock::fixedStep; ++steps) {
        if (steps == Clock::maximumFixedSteps) {
            if (!fixedStepsDropped_)
                Log::Warning("the fixed steps fell " + std::to_string(clock_.fixedAccumulator) +
                             " s behind in one frame: dropped, as they are whenever more than " +
                             std::to_string(Clock::maximumFixedSteps) + " are due at once");
            fixedStepsDropped_ = true;
            clock_.fixedAccumulator = std::fmod(clock_.fixedAccumulator, Clock::fixedStep);
            break;
        }
        clock_.fixedAccumulator -= Clock::fixedStep;
        runUpdates(UpdateList::Fixed);
    }
    // Start comes after the fixed steps and before Update, so a component waiting for Start can
    // get its first Update in this frame but its first FixedUpdate only in a later one.
    runStarts();
    runUpdates(UpdateList::Update);
    routines_.ResumeDue(clock_.frameCount, clock_.time, clock_.realtime);
    fireInvokes();
    runUpdates(UpdateList::Late);
    runModules(&EngineModule::AfterLateUpdate, kAfterLateUpdateStep);
    runModules(&EngineModule::Render, kRenderStep);
    routines_.inEndOfFrame = true;
    routines_.ResumeEndOfFrame(clock_.frameCount);
    routines_.inEndOfFrame = false;
    processDestroys(false);
    scenes_.ProcessRequests();
    // No list is being walked here and this frame's removals have made their holes, so the lists
    // can be closed up. Order is kept and each index is written anew.
    if (updatesHaveHoles_) {
        for (int list = 0; list < 3; ++list) {
            std::erase(updates_[list], nullptr);
            for (size_t i = 0; i < updates_[list].size(); ++i)
                updates_[list][i]->updateIndex_[list] = static_cast<int>(i);
        }
        updatesHaveHoles_ = false;
    }
    runModules(&EngineModule::EndFrame, kEndFrameStep);
}

bool Engine::modulesPreparingAhead() const {
    return std::any_of(modules_.begin(), modules_.end(), [](const auto& m) { return m->preparingAhead(); });
}

void Engine::SendApplicationPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (Trace::enabled()) Trace::Emit("pause", {{"value", paused}});
    for (GameObject* object : AllObjects(true))
        for (const auto& c : object->components_)
            if (c->awoken_ && !c->destroying_)
                Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    for (const auto& m : modules_) m->ApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
    if (Trace::enabled()) Trace::Emit("quit", {});
    for (GameObject* object : AllObjects(true))
        for (const auto& c : object->components_)
            if (c->awoken_ && !c->destroying_)
                Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    for (const auto& m : modules_) m->ApplicationQuit();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, since only a root stands in a scene's list: naming a child carries its
    // root and siblings along.
    GameObject& root = object.transform_.root()->gameObject();
    if (root.scene_ == &scenes_.persistentScene() || root.isTemplate()) return;
    Transform::noteHierarchyChange();
    if (root.scene_) std::erase(root.scene_->roots_, &root);
    root.scene_ = &scenes_.persistentScene();
    root.scene_->roots_.push_back(&root);
}

void Engine::UnloadScene(Scene& scene) {
    const std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) removeObject(*root);
    std::erase_if(objects_, [](const auto& o) { return o->removed_; });
    // Comes after the objects are released: only then have the weak pointers of their waiting
    // destroys expired.
    std::erase_if(pending_, [](const PendingDestroy& p) { return p.target.expired(); });
}

void Engine::DiscardScene(Scene& scene) {
    // Never came alive: no callbacks, just drop the objects.
    const std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) {
        root->ForEachInTree([](GameObject& o) {
            o.destroying_ = o.removed_ = true;
            for (const auto& c : o.components_) c->destroying_ = c->removed_ = true;
        });
    }
    // Tells Engine::Find that its remembered results may point at discarded objects.
    ++GameObject::presenceChanges_;
    scene.roots_.clear();
    Transform::noteHierarchyChange();
    std::erase_if(objects_, [](const auto& o) { return o->removed_; });
}

void Engine::ActivateScene(Scene& scene) {
    Transform::noteHierarchyChange();
    const std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) {
        if (root->destroying_) continue;
        if (Trace::enabled()) root->ForEachInTree([](GameObject& o) { Trace::Emit("create", {{"path", o.path()}}); });
        RefreshTree(*root);
    }
}

void Engine::AddInvoke(Behaviour& owner, std::string_view method, double delay, double rate) {
    if (owner.destroying()) return;
    const TypeInfo* type = TypeRegistry::instance().Find(typeid(owner));
    if (!type || !type->method(method)) {
        Log::Error("cannot invoke '" + std::string(method) + "' on " + owner.gameObject().path() +
                   ": no such method");
        return;
    }
    // At time 10, a delay of 2 and a rate of 0.5 fall due at 12, 12.5, 13. A negative rate means
    // once, zero means every frame; a negative delay counts as none.
    invokes_.push_back({&owner, std::string(method), clock_.time + std::max(0.0, delay), rate});
}

void Engine::CancelInvokes(const Behaviour& owner, std::string_view method) {
    // Only marked: fireInvokes may be walking the list, and erases the marked entries when it is
    // done. An empty method name matches all of the owner's entries.
    for (InvokeEntry& e : invokes_)
        if (e.owner == &owner && (method.empty() || e.method == method)) e.cancelled = true;
}

bool Engine::HasInvoke(const Behaviour& owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && (method.empty() || e.method == method);
    });
}

void Engine::fireInvokes() {
    // Entries added by the methods called here wait for the next frame. They may also reallocate
    // invokes_, hence the index access and the copied method name.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || clock_.time + Clock::tolerance < invokes_[i].next) continue;
        Behaviour* owner = invokes_[i].owner;
        const std::string method = invokes_[i].method;
        // Settled before the call, so the method can cancel or schedule itself again. A positive
        // rate counts from the due time, not the clock, so repeats do not drift: an entry fires at
        // most once per frame, and calls missed in a long frame follow in the next ones.
        if (invokes_[i].rate < 0)
            invokes_[i].cancelled = true;
        else
            invokes_[i].next =
                invokes_[i].rate > 0 ? invokes_[i].next + invokes_[i].rate : clock_.time + 1e-9;
        const TypeInfo* type = TypeRegistry::instance().Find(typeid(*owner));
        if (const MethodInfo* m = type ? type->method(method) : nullptr)
            Guard(*owner, method, [&] { m->call(*owner); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0)
        object->engine().Destroy(*object, delay);
    else
        object->engine().Destroy(*object);
}

void Destroy(Component* component) {
    if (component) component->gameObject().engine().Destroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    object.engine().DontDestroyOnLoad(object);
}

}  // namespace platform
