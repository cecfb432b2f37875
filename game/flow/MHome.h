#pragma once
// A scene-changing button that loads at once: Home goes to the home scene; a custom target,
// by build index, first shows the home manager's loading panel. Goes on the button's object.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace Ferngrove {

class MHome : public platform::Behaviour {
public:
    enum class Scene { Home = 0, Custom = 1 };

    Scene scene = Scene::Home;
    int sceneToLoad = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("scene", &MHome::scene), field("sceneToLoad", &MHome::sceneToLoad));
    }

    void Start() override;

private:
    void LoadScene();
};

}  // namespace Ferngrove
