#include "game/flow/MoveToScene.h"

#include <memory>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "game/flow/HomeScene.h"
#include "game/flow/SceneButton.h"
#include "platform/core/Engine.h"

namespace Ferngrove {

void MoveToScene::Start() {
    ListenToOwnButton(*this, &MoveToScene::LoadScene);
}

void MoveToScene::LoadScene() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    if (scene == Scene::Home)
        platform::Engine::current().scenes().LoadScene(kHomeSceneName);
    else
        StartCoroutine(LoadAsynchronously(sceneToLoad));
}

platform::Routine MoveToScene::LoadAsynchronously(int sceneIndex) {
    platform::GameObject& panel = loadingPanel->gameObject();
    panel.SetActive(true);
    AdAssignment::ShowAds();
    const std::shared_ptr<platform::AsyncOperation> operation =
        platform::Engine::current().scenes().LoadSceneAsync(sceneIndex);
    // No such scene (the scene manager said so in the log): the player stays where they are.
    if (!operation) {
        panel.SetActive(false);
        co_return;
    }
    while (!operation->isDone()) {
        loadingPanel->fill = (operation->progress() + 0.1f) * 3;
        co_await platform::WaitForSeconds{0.02f};
        if (operation->progress() == 0.9f) co_await platform::WaitForSeconds{0.5f};
    }
    // A scene that is shown ends this routine with the old scene, so the load failed.
    panel.SetActive(false);
}

}  // namespace Ferngrove
