#include "Tovi/util/PoolEvent.h"

#include <algorithm>

#include "Tovi/util/Delegate.h"
#include "Tovi/util/PoolManager.h"
#include "platform/core/GameObject.h"

namespace Tovi {

void PoolEvent::OnEnable() {
    platform::Ref<PoolManager> manager = PoolManager::instance();
    if (!manager) throw platform::MissingReference(gameObject().path() + ": no pool manager to report to");
    manager->runningPools().push_back(this);
}

// The copy moves under the manager a frame later, out of the deactivation in progress, keeping
// its local placement values. A manager asleep or going (the game ending) cannot run that step,
// and the copy stays where it is.
void PoolEvent::OnDisable() {
    platform::Ref<PoolManager> manager = PoolManager::instance();
    if (!manager || !manager->gameObject().activeInHierarchy() || manager->destroying()) return;
    std::vector<platform::Ref<PoolEvent>>& running = manager->runningPools();
    const auto found = std::find_if(running.begin(), running.end(),
                                    [this](const platform::Ref<PoolEvent>& e) { return e == this; });
    if (found == running.end()) return;
    running.erase(found);
    platform::Ref<platform::GameObject> copy = &gameObject();
    Delegate::Schedule(manager.get(), 0, [copy, manager] {
        if (copy && manager) copy->transform().SetParent(&manager->transform(), false);
    });
}

}  // namespace Tovi
