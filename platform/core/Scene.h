#pragma once
// Scenes and the scene manager: the build list, synchronous loads at the end of the frame and
// asynchronous loads with a progress from 0 to 0.9 that activate themselves when ready.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Builds the scene's objects into `scene`; throws with a one-line message naming the file
    // on a broken or missing scene. Installed by the resources module.
    using Builder = std::function<void(Engine&, Scene&)>;

    explicit SceneManager(Engine& engine)
        : engine_(engine), active_(std::make_unique<Scene>("Untitled", -1)) {}

    void buildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int BuildIndexOf(const std::string& name) const;
    void builder(Builder builder) { builder_ = std::move(builder); }

    Scene* activeScene() const { return active_.get(); }
    // Objects marked to survive scene loads live here.
    Scene& persistentScene() { return persistent_; }

    // Both take effect at the end of the frame; an unknown scene is an error in the log and the
    // old scene stays.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Loads at once; false (with the error logged) when the scene cannot be loaded.
    bool LoadNow(const std::string& name);
    // Frame step 8.
    void ProcessRequests();

private:
    struct Request {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesWaited = 0;
    };
    bool known(const std::string& name) const;
    bool resolve(int buildIndex, std::string& name) const;

    Engine& engine_;
    std::vector<std::string> buildList_;
    Builder builder_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    std::vector<Request> requests_;
};

}  // namespace platform
