#pragma once
// Placed in the first scene that uses the pool: sets the pool up once per process when it wakes,
// survives scene loads, and knows which copies made ahead are in use.
#include <memory>
#include <vector>

#include "Tovi/core/ManagerSingleton.h"
#include "Tovi/util/PoolEvent.h"
#include "platform/core/Object.h"

namespace Tovi {

class PoolManager : public ManagerSingleton<PoolManager> {
public:
    // The copies in use, in the order they came into use; made empty on first read.
    std::vector<platform::Ref<PoolEvent>>& runningPools();

    // Gives back every copy in use, from the last to come into use to the first, under this
    // object where it stands in the world.
    void StopAll();

    void Awake() override;

private:
    std::unique_ptr<std::vector<platform::Ref<PoolEvent>>> _runningPools;
};

}  // namespace Tovi
