/*
 * Loads scenes by name or build index and swaps the active one. A load creates a scene and a list
 * of preparation steps, which LoadNow runs without a budget and ProcessRequests runs in slices
 * over several calls. LoadScene only notes a request for the next ProcessRequests, while
 * LoadSceneAsync returns an operation that is updated there. A prepared background scene waits a
 * little before it is shown. If preparation throws, that load is discarded and the active scene
 * stays.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace platform {

struct SceneManager::Load {
    std::unique_ptr<Scene> scene;
    // Declared after the scene and so destroyed before it, because its steps may hold a reference
    // to the scene.
    ScenePreparation preparation;
    // Null while LoadNow runs a load directly, but set for every entry in loads_, where
    // ProcessRequests relies on it.
    std::shared_ptr<AsyncOperation> operation;
    std::optional<double> readyAt;  // real time at which the preparation finished
};

namespace {

void traceLoad(const char* op, const Scene& scene, nlohmann::ordered_json more = nlohmann::ordered_json::object()) {
    if (!Trace::enabled()) return;
    nlohmann::ordered_json fields = {{"op", op}, {"name", scene.name()}, {"index", scene.buildIndex()}};
    // Extra fields follow the fixed ones, and one with the same name replaces the fixed value.
    for (auto& [key, value] : more.items()) fields[key] = std::move(value);
    Trace::Emit("sceneload", std::move(fields));
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine), active_(std::make_unique<Scene>("Untitled", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::builder(Builder builder) {
    // Wraps a builder that works in one call as a preparation of a single step. The step has its
    // own copy of the builder but refers to the engine and the scene, which must outlive it.
    preparer_ = [build = std::move(builder)](Engine& engine, Scene& scene, ScenePreparation& preparation) {
        preparation.Add("build", [build, &engine, &scene] { build(engine, scene); });
    };
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    const auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

bool SceneManager::known(const std::string& name) const {
    // start calls preparer_ without testing it, so a load has to pass this check first.
    if (BuildIndexOf(name) >= 0 && preparer_) return true;
    Log::Error("cannot load scene '" + name + "': it is not in the build list");
    return false;
}

bool SceneManager::resolve(int buildIndex, std::string& name) const {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        return false;
    }
    name = buildList_[static_cast<size_t>(buildIndex)];
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!known(name)) return;
    // The switch waits for ProcessRequests, so the caller's scene is not unloaded under it. A
    // second request before then replaces this one.
    requested_ = name;
    if (Trace::enabled()) Trace::Emit("sceneload", {{"op", "start"}, {"name", name}, {"index", BuildIndexOf(name)}, {"async", false}});
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name;
    if (resolve(buildIndex, name)) LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!known(name)) return nullptr;
    // Asking again for a scene that is still loading gives the operation already under way, not a
    // second load.
    for (const auto& load : loads_)
        if (load->scene->name() == name) return load->operation;
    std::unique_ptr<Load> load = start(name);
    load->operation = std::make_shared<AsyncOperation>();
    traceLoad("start", *load->scene, {{"async", true}});
    loads_.push_back(std::move(load));
    return loads_.back()->operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name;
    if (!resolve(buildIndex, name)) return nullptr;
    return LoadSceneAsync(name);
}

std::unique_ptr<SceneManager::Load> SceneManager::start(const std::string& name) {
    auto load = std::make_unique<Load>();
    load->scene = std::make_unique<Scene>(name, BuildIndexOf(name));
    preparer_(engine_, *load->scene, load->preparation);
    return load;
}

bool SceneManager::prepare(Load& load, const PreparationBudget& budget) {
    try {
        // Held, so that the objects being built wake only when shown.
        Engine::LifecycleHold hold(engine_);
        load.preparation.Run(budget);
        return true;
    } catch (const std::exception& e) {
        // The objects built so far are discarded while the scene they belong to still exists.
        engine_.DiscardScene(*load.scene);
        Log::Error(e.what());
        traceLoad("failed", *load.scene, {{"error", e.what()}});
        // Marked done on failure too, with the progress left where it was, so code waiting for the
        // operation is not held up for ever.
        if (load.operation) load.operation->isDone_ = true;
        return false;
    }
}

void SceneManager::show(Load& load) {
    if (active_) engine_.UnloadScene(*active_);
    // The old scene is unloaded before this assignment destroys it, and active_ is already the new
    // scene when its activation runs.
    active_ = std::move(load.scene);
    if (Trace::enabled()) Trace::Emit("scene", {{"name", active_->name()}, {"index", active_->buildIndex()}});
    engine_.ActivateScene(*active_);
}

bool SceneManager::LoadNow(const std::string& name) {
    if (!known(name)) return false;
    std::unique_ptr<Load> load = start(name);
    // True from prepare means that nothing failed, not that all steps ran.
    if (!prepare(*load, PreparationBudget::Unlimited())) return false;
    // Waiting for files that a browser page fetches: it goes on as a load in the background.
    if (!load->preparation.finished()) {
        load->operation = std::make_shared<AsyncOperation>();
        loads_.push_back(std::move(load));
        return true;
    }
    show(*load);
    return true;
}

void SceneManager::ProcessRequests() {
    if (requested_) {
        const std::string name = std::move(*requested_);
        // Cleared before the load, so a LoadScene made by the new scene's own code is kept for the
        // next call.
        requested_.reset();
        const std::size_t background = loads_.size();
        // LoadNow also returns true for a load it moved to the background. The size test keeps
        // that one from being reported as done here.
        if (LoadNow(name) && loads_.size() == background) traceLoad("done", *active_);
    }
    if (loads_.empty()) return;
    // Showing a scene runs game code, which may ask for further loads: those join the list.
    std::vector<std::unique_ptr<Load>> loads = std::move(loads_);
    loads_.clear();
    for (std::unique_ptr<Load>& load : loads) {
        AsyncOperation& operation = *load->operation;
        // readyAt is set further down, after this test, so a scene is shown in a later call than
        // the one that finished it, once kShownAfter has passed in real time and no module is
        // still preparing.
        if (load->readyAt && engine_.clock().realtime + Clock::tolerance >= *load->readyAt + kShownAfter &&
            !engine_.modulesPreparingAhead()) {
            show(*load);
            operation.progress_ = 1;
            operation.isDone_ = true;
            traceLoad("done", *active_);
            continue;
        }
        if (load->readyAt) {
            loads_.push_back(std::move(load));
            continue;
        }
        // A failed load is not put back into the list, so it is dropped here.
        if (!prepare(*load, budget_)) continue;
        const ScenePreparation& preparation = load->preparation;
        // Preparation fills the range up to 0.9 and showing the scene brings it to 1: a fraction
        // of 0.5 is reported as 0.45.
        const float progress = preparation.finished() ? 0.9f : 0.9f * preparation.fraction();
        if (progress != operation.progress_) {
            operation.progress_ = progress;
            traceLoad("progress", *load->scene,
                      {{"progress", progress},
                       {"steps", preparation.done()},
                       {"of", preparation.total()},
                       {"last", preparation.last()}});
        }
        // The waiting time starts here, and from the next call on the load skips prepare.
        if (preparation.finished()) load->readyAt = engine_.clock().realtime;
        loads_.push_back(std::move(load));
    }
}

}  // namespace platform
