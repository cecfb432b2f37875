#pragma once
// Scenes and the scene manager: the build list, synchronous loads at the end of the frame and
// asynchronous loads prepared over several frames, with a progress from 0 to 0.9, that
// activate themselves when ready. Requested loads go into the trace as "sceneload" rows: op
// "start" (name, index, async), "progress" (progress, steps done of all known, the last step
// run), "done" once the scene is shown, "failed" with the error.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ScenePreparation.h"

namespace platform {

class GameObject;
class Engine;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Root objects in order.
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

// A scene load under way: its progress rises from 0 to 0.9 while the scene is read and
// prepared, and it is done once the scene has replaced the old one (progress 1), or once the
// load failed (the error is in the log and the old scene stays).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool isDone_ = false;
};

class SceneManager {
public:
    static constexpr double kShownAfter = 0.6;

    // Builds the scene's objects into `scene`; throws with a one-line message naming the file
    // on a broken or missing scene.
    using Builder = std::function<void(Engine&, Scene&)>;
    // Lists the steps that read, prepare and build the scene (see ScenePreparation.h). Installed
    // by the resources module.
    using Preparer = std::function<void(Engine&, Scene&, ScenePreparation&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void buildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int BuildIndexOf(const std::string& name) const;
    // A builder that does all its work in one step.
    void builder(Builder builder);
    void preparer(Preparer preparer) { preparer_ = std::move(preparer); }
    // How much of each frame an asynchronous load may take.
    void preparationBudget(PreparationBudget budget) { budget_ = budget; }
    const PreparationBudget& preparationBudget() const { return budget_; }

    Scene* activeScene() const { return active_.get(); }
    // Objects marked to survive scene loads live here.
    Scene& persistentScene() { return persistent_; }

    // Take effect at the end of the frame; of several in one frame the last one wins. An
    // unknown scene is an error in the log and the old scene stays.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Prepared a few steps at the end of each frame; shown at the end of the first frame at
    // least kShownAfter seconds of real time after the progress reached 0.9, so that a loading
    // bar that follows the progress, and lingers half a second at 0.9, shows itself full before
    // the new scene replaces it. Asking again for a scene that is already on its way gives the
    // same operation, so that it loads once. Its first frame waits for no image or clip: it
    // shows once the modules have decoded ahead all they began (see
    // EngineModule::preparingAhead). nullptr for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Loads at once; false (with the error logged) when the scene cannot be loaded. A scene whose
    // files a browser page is still fetching goes on loading in the background, as an
    // asynchronous load does.
    [[nodiscard]] bool LoadNow(const std::string& name);
    // Frame step 8.
    void ProcessRequests();

private:
    struct Load;
    bool known(const std::string& name) const;
    bool resolve(int buildIndex, std::string& name) const;
    std::unique_ptr<Load> start(const std::string& name);
    // Runs steps of the load within `budget`; false when it failed (logged, nothing left).
    [[nodiscard]] bool prepare(Load& load, const PreparationBudget& budget);
    void show(Load& load);

    Engine& engine_;
    std::vector<std::string> buildList_;
    Preparer preparer_;
    PreparationBudget budget_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    std::optional<std::string> requested_;
    std::vector<std::unique_ptr<Load>> loads_;
};

}  // namespace platform
