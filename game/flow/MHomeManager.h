#pragma once
// The home scene's manager: gives the Home buttons the panel they show while a scene loads.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace Ferngrove {

class MHomeManager : public platform::Behaviour {
public:
    static platform::Ref<MHomeManager> Instance;

    platform::Ref<platform::GameObject> loadingPanel;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("loadingPanel", &MHomeManager::loadingPanel));
    }

    void Start() override;
};

}  // namespace Ferngrove
