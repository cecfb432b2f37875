#include "Tovi/util/PoolManager.h"

#include "Tovi/util/Pool.h"
#include "platform/core/GameObject.h"

namespace Tovi {

std::vector<platform::Ref<PoolEvent>>& PoolManager::runningPools() {
    if (!_runningPools) _runningPools = std::make_unique<std::vector<platform::Ref<PoolEvent>>>();
    return *_runningPools;
}

// Each copy leaves the list as it is deactivated, which the walk from the end allows for.
void PoolManager::StopAll() {
    std::vector<platform::Ref<PoolEvent>>& running = runningPools();
    for (size_t k = running.size(); k-- > 0;) {
        if (k >= running.size()) continue;
        PoolEvent& copy = *running[k];
        copy.transform().SetParent(&transform(), true);
        copy.gameObject().SetActive(false);
    }
}

void PoolManager::Awake() {
    ManagerSingleton<PoolManager>::Awake();
    Pool::Init();
}

}  // namespace Tovi
