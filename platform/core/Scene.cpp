/*
 * Turns scene load requests into a change of active scene at one point of the frame. The load
 * calls check a name or index against the build list and only queue it; ProcessRequests later
 * drains the queue through LoadNow. That builds the new scene beside the old one and swaps them
 * once the builder has returned, so a build that throws a standard exception leaves the old scene
 * active.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace platform {

// A name listed twice yields its first position.
int SceneManager::BuildIndexOf(const std::string& name) const {
    const auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

bool SceneManager::known(const std::string& name) const {
    if (BuildIndexOf(name) >= 0) return true;
    Log::Error("cannot load scene '" + name + "': it is not in the build list");
    return false;
}

bool SceneManager::resolve(int buildIndex, std::string& name) const {
    // With 3 scenes, 0 to 2 pass; an empty list rejects every index.
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        return false;
    }
    name = buildList_[static_cast<size_t>(buildIndex)];
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    if (known(name)) requests_.push_back({name, nullptr});
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name;
    if (resolve(buildIndex, name)) requests_.push_back({name, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!known(name)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    requests_.push_back({name, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name;
    if (!resolve(buildIndex, name)) return nullptr;
    return LoadSceneAsync(name);
}

bool SceneManager::LoadNow(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0 || !builder_) {
        Log::Error("cannot load scene '" + name + "': it is not in the build list");
        return false;
    }
    auto scene = std::make_unique<Scene>(name, index);
    engine_.SuspendLifecycle();
    try {
        builder_(engine_, *scene);
    } catch (const std::exception& e) {
        engine_.ResumeLifecycle();
        engine_.DiscardScene(*scene);
        Log::Error(e.what());
        return false;
    }
    engine_.ResumeLifecycle();
    // Must precede the assignment below, which destroys the old Scene object.
    if (active_) engine_.UnloadScene(*active_);
    active_ = std::move(scene);
    Trace::Emit("scene", {{"name", name}, {"index", index}});
    engine_.ActivateScene(*active_);
    return true;
}

void SceneManager::ProcessRequests() {
    if (requests_.empty()) return;
    // The newest synchronous request wins; asynchronous ones wait a frame at 0.9 first.
    std::vector<Request> pending = std::move(requests_);
    // A moved-from vector has unspecified contents; clearing it lets requests queued during the
    // loop wait for the next call.
    requests_.clear();
    for (Request& request : pending) {
        // Requests run in queue order: for A then B both are built, and B stays active.
        if (!request.operation) {
            LoadNow(request.name);
            continue;
        }
        // The first pass sees 0, stores 1 and requeues; the next call sees 1 and loads.
        if (request.framesWaited++ == 0) {
            request.operation->progress_ = 0.9f;
            requests_.push_back(std::move(request));
            continue;
        }
        if (LoadNow(request.name)) {
            request.operation->progress_ = 1.0f;
            request.operation->isDone_ = true;
        }
    }
}

}  // namespace platform
