#pragma once
// The engine: owns every scene object, runs the lifecycle and the frame loop, and hosts the
// modules (input, physics, render, audio) that plug into fixed steps of the frame.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routines.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

class GameObject;
class Component;
class Behaviour;
class Transform;
class Object;

// A module's share of the frame; every hook is optional.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}       // step 1: input events
    virtual void AfterLateUpdate() {}  // step 5: colliders follow transforms
    virtual void Render() {}           // step 6
    virtual void EndFrame() {}         // after step 8: audio commits the frame's commands
    // In place of a frame while the application is paused: what must go on listening (window
    // events, the script) so that the application can come back.
    virtual void WhilePaused() {}
    virtual void ApplicationPause(bool /*paused*/) {}
    virtual void ApplicationQuit() {}
    // Work begun on other threads for the scene being loaded (images, clips decoded ahead) and
    // not done yet: a scene loaded over several frames waits for it before it shows.
    virtual bool preparingAhead() { return false; }
};

// The frame steps of EngineModule, as bits, so that a frame calls only the ones a module has.
enum ModuleStep : unsigned {
    kBeginFrameStep = 1,
    kAfterLateUpdateStep = 2,
    kRenderStep = 4,
    kEndFrameStep = 8,
    kAllModuleSteps = 15,
};

// The steps of `T` that are its own (or a base's below EngineModule): one that `T` cannot be
// seen to leave alone counts as its own.
template <class T>
constexpr unsigned ModuleStepsOf() {
    using Step = void (EngineModule::*)();
    if constexpr (std::is_same_v<T, EngineModule>) return kAllModuleSteps;
    unsigned steps = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::BeginFrame), Step>; }) steps |= kBeginFrameStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::AfterLateUpdate), Step>; })
        steps |= kAfterLateUpdateStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Render), Step>; }) steps |= kRenderStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::EndFrame), Step>; }) steps |= kEndFrameStep;
    return steps;
}

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread's running game; throws when there is none.
    static Engine& current();
    static Engine* currentOrNull();

    // One frame that lasted `realDelta` seconds of real time. While the application is paused
    // no frame runs: no game or real time passes for updates, routines and timers, and the
    // modules only listen (WhilePaused) until it comes back.
    void Step(double realDelta);

    Clock& clock() { return clock_; }
    // When this frame began on the steady clock, where scenes load by real time (with a window),
    // so that work spread over frames can keep each frame short; never read on fixed steps.
    std::chrono::steady_clock::time_point frameStarted() const { return frameStarted_; }
    Routines& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }

    // A module's frame steps (BeginFrame, AfterLateUpdate, Render, EndFrame) are called only
    // where its type has its own; one added as a plain EngineModule has them all.
    template <class T>
    void AddModule(std::shared_ptr<T> module) {
        addModule(std::move(module), ModuleStepsOf<T>());
    }
    void AddModule(std::shared_ptr<EngineModule> module) { addModule(std::move(module), kAllModuleSteps); }
    // Whether any module is still preparing ahead (see EngineModule::preparingAhead).
    bool modulesPreparingAhead() const;
    // Looked for once per kind and engine, then remembered: modules ask for each other every frame.
    template <class T>
    T* module() const {
        struct Found {
            std::uint64_t version = 0;
            T* module = nullptr;
        };
        static thread_local Found found;
        if (found.version != modulesVersion_) {
            found = {modulesVersion_, nullptr};
            for (const auto& m : modules_)
                if ((found.module = dynamic_cast<T*>(m.get()))) break;
        }
        return found.module;
    }

    // Application notifications to every live component (and module). A pause takes effect
    // from the next frame and lasts until the notification that it is over; a repeated one
    // changes nothing.
    void SendApplicationPause(bool paused);
    bool paused() const { return paused_; }
    // The game held still under a live interface (a round's pause): as while the application is
    // paused, no game or real time passes for updates, routines and timers and the modules hear
    // of a pause (the sound stops), but input, components coming alive, LateUpdate (where the
    // interface follows the screen and the keys' focus), drawing, removals and scene loads go on. Release(seconds) ends it once that much real time has passed in held
    // frames; a scene load ends it at once. Each change goes into the trace ("hold": value).
    void Hold();
    void Release(double afterSeconds = 0);
    bool held() const { return held_; }
    void SendApplicationQuit();
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Objects.
    // `scene` nullptr means the active scene; templates belong to no scene and never come alive.
    GameObject& CreateObject(std::string name, Transform* parent, Scene* scene, bool isTemplate = false);
    // A destroyed object or component is gone for the game at once: disabled (OnDisable), its
    // routines and delayed calls stopped, never updated, drawn, met by ray casts or found again.
    // OnDestroy runs and the memory is released at the end of the frame (frame step 8), or when
    // the delay is over. Destroying anything again, or a child before or after its parent, with
    // any delays, is safe: what is already gone is skipped.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void Destroy(GameObject& object, float delay);
    void DontDestroyOnLoad(GameObject& object);
    // Every live object of the loaded scenes, roots first in scene order, then depth first.
    std::vector<GameObject*> AllObjects(bool includeInactive = false) const;
    // Every object the engine holds, templates and objects on their way out included.
    size_t objectCount() const { return objects_.size(); }
    // The live, active root objects of the loaded scenes, in scene order.
    std::vector<GameObject*> RootObjects() const;
    // The active object whose path ends with the given path (at a '/' boundary).
    GameObject* FindByPathSuffix(std::string_view path) const;
    GameObject* Find(std::string_view path) const;

    // Lifecycle plumbing used by GameObject and Component.
    void Refresh(Component& component);
    void RefreshTree(GameObject& root);
    // While a hold lives (loading a scene, copying a template), lifecycle calls wait; they go on
    // when the last hold ends, also when what it held threw.
    class LifecycleHold {
    public:
        explicit LifecycleHold(Engine& engine) : engine_(engine) { ++engine_.suspended_; }
        ~LifecycleHold();
        LifecycleHold(const LifecycleHold&) = delete;
        LifecycleHold& operator=(const LifecycleHold&) = delete;

    private:
        Engine& engine_;
    };
    bool lifecycleSuspended() const { return suspended_ > 0; }

    // Named delayed calls of behaviours.
    void AddInvoke(Behaviour& owner, std::string_view method, double delay, double rate);
    void CancelInvokes(const Behaviour& owner, std::string_view method);
    bool HasInvoke(const Behaviour& owner, std::string_view method) const;

    // A live copy of a template's tree; see Instantiate.h.
    GameObject& Instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                            const float* rotation);

    // Moves objects of a scene in and out when scenes change.
    void UnloadScene(Scene& scene);
    void ActivateScene(Scene& scene);
    void DiscardScene(Scene& scene);

    // Runs a game callback, logging what it throws instead of stopping the frame.
    template <class F>
    void Guard(const Component& component, std::string_view what, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            reportFailure(component, what, e.what());
        }
    }

private:
    // Held weakly: an entry whose object went with an ancestor, or was destroyed again, is
    // skipped rather than read after it was released.
    struct PendingDestroy {
        std::weak_ptr<Object> target;
        bool isObject = false;
        double at = 0;
    };
    struct InvokeEntry {
        Behaviour* owner;
        std::string method;
        double next;
        double rate;  // < 0: once
        bool cancelled = false;
    };

    GameObject& copyTree(const GameObject& original, Transform* parent,
                         std::unordered_map<const Object*, Object*>& map,
                         std::vector<std::pair<const Component*, Component*>>& copied);
    void reportFailure(const Component& component, std::string_view what, const char* message);
    void runStarts();
    // The engine's update lists, by the hook their components have.
    enum class UpdateList { Fixed, Update, Late };
    void runUpdates(UpdateList list);
    template <class Hook>
    void runList(UpdateList list, Hook hook);
    void fireInvokes();
    void processDestroys(bool all);
    // Destroy's immediate part: the tree (or the component) marked and disabled.
    void retireTree(GameObject& object);
    void retire(Component& component);
    // The end-of-frame part: OnDestroy, detached, released with the objects list.
    void removeObject(GameObject& object);
    void removeComponent(Component& component);
    void teardown(Component& component);
    void addToUpdates(Component& component);
    void removeFromUpdates(Component& component);

    Clock clock_;
    Routines routines_;
    SceneManager scenes_{*this};
    // In blocks: a list of a hundred thousand objects keeps no spare room of its own size.
    std::deque<std::shared_ptr<GameObject>> objects_;
    // The live components with a FixedUpdate, an Update and a LateUpdate of their own, each in
    // the order they came alive, so that a frame walks only those it calls.
    std::vector<Component*> updates_[3];
    bool updatesHaveHoles_ = false;
    // Live components in the update list that have not started yet.
    std::vector<Component*> starts_;
    std::vector<PendingDestroy> pending_;
    std::vector<InvokeEntry> invokes_;
    // What Find found lately, kept while no object was created, moved, renamed, shown, hidden
    // or destroyed and the same scene is active: some paths are asked for every frame.
    struct Found {
        std::string path;
        GameObject* object;
        std::uint64_t hierarchy, renames, presence;
        const Scene* active;
    };
    mutable std::vector<Found> found_;
    std::chrono::steady_clock::time_point frameStarted_;
    std::vector<std::shared_ptr<EngineModule>> modules_;
    // The modules with each frame step of their own (ModuleStep's order), in the order added.
    std::vector<EngineModule*> moduleSteps_[4];
    void addModule(std::shared_ptr<EngineModule> module, unsigned steps);
    void runModules(void (EngineModule::*step)(), ModuleStep which);
    // Unique to this engine's current set of modules among all engines of the process.
    std::uint64_t modulesVersion_;
    static inline std::atomic<std::uint64_t> moduleChanges{0};
    int suspended_ = 0;
    bool stepping_ = false;
    bool paused_ = false;
    bool held_ = false;
    double heldReleaseIn_ = -1;  // real seconds until a held game goes on; below 0 while it waits for Release
    void heldStep(double realDelta);
    void endHold();
    bool quitRequested_ = false;
    bool fixedStepsDropped_ = false;
    Engine* previous_ = nullptr;
};

// Free functions in the style the game reads best.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject& object);

}  // namespace platform
