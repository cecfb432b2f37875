#pragma once
// Synchronous scene loads with a callback run first: the scene by name or by build index
// replaces the active one at the end of the frame. An unknown scene is an error line and the
// old scene stays.
#include <functional>
#include <string>

namespace Tovi::SceneManagement {

class SceneManager {
public:
    using Callback = std::function<void()>;

    static void LoadScene(const std::string& sceneName, const Callback& onStart = {});
    static void LoadScene(int sceneIndex, const Callback& onStart = {});
};

}  // namespace Tovi::SceneManagement
