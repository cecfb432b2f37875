#pragma once
// A scene-changing button: Home loads the home scene at once; a custom target is loaded by
// build index in the background behind the segmented loading bar, with the paced interstitial
// offered as the load begins. Goes on the button's own object.
#include "game/flow/LoadingPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/reflect/Fields.h"

namespace Ferngrove {

class MoveToScene : public platform::Behaviour {
public:
    enum class Scene { Home = 0, Custom = 1 };

    Scene scene = Scene::Home;
    int sceneToLoad = 0;
    platform::Ref<LoadingPanel> loadingPanel;

    bool isCustomScene() const { return scene == Scene::Custom; }

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("scene", &MoveToScene::scene), field("sceneToLoad", &MoveToScene::sceneToLoad),
                      field("loadingPanel", &MoveToScene::loadingPanel));
    }

    void Start() override;

private:
    void LoadScene();
    platform::Routine LoadAsynchronously(int sceneIndex);
};

}  // namespace Ferngrove
