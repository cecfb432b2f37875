/*
 * Publishes itself through Instance at start and hides the loading panel.
 */
#include "game/flow/MHomeManager.h"

namespace Ferngrove {

platform::Ref<MHomeManager> MHomeManager::Instance;

void MHomeManager::Start() {
    Instance = this;
    loadingPanel->SetActive(false);
}

}  // namespace Ferngrove
