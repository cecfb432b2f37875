/*
 * Hooks a handler to the click of its own button at start; each click plays the button sound, then
 * loads a scene by name or by index.
 */
#include "game/flow/MHome.h"

#include "Tovi/Audio/Audio.h"
#include "game/flow/HomeScene.h"
#include "game/flow/MHomeManager.h"
#include "game/flow/SceneButton.h"
#include "platform/core/Engine.h"

namespace Ferngrove {

void MHome::Start() {
    ListenToOwnButton(*this, &MHome::LoadScene);
}

void MHome::LoadScene() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    platform::SceneManager& scenes = platform::Engine::current().scenes();
    if (scene == Scene::Home) {
        scenes.LoadScene(kHomeSceneName);
        return;
    }
    // This path needs a started MHomeManager, since its Start sets Instance.
    MHomeManager::Instance->loadingPanel->SetActive(true);
    scenes.LoadScene(sceneToLoad);
}

}  // namespace Ferngrove
