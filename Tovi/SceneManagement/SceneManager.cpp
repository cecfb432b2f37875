/*
 * Runs the optional callback to its end, then hands the scene request to the engine; an exception
 * from the callback therefore prevents the load.
 */
#include "Tovi/SceneManagement/SceneManager.h"

#include "platform/core/Engine.h"

namespace Tovi::SceneManagement {

void SceneManager::LoadScene(const std::string& sceneName, const Callback& onStart) {
    if (onStart) onStart();
    platform::Engine::current().scenes().LoadScene(sceneName);
}

void SceneManager::LoadScene(int sceneIndex, const Callback& onStart) {
    if (onStart) onStart();
    platform::Engine::current().scenes().LoadScene(sceneIndex);
}

}  // namespace Tovi::SceneManagement
