#pragma once
// Placed in the first scene that plays sound: brings up the two audio channels once per process.
#include "Tovi/core/ManagerSingleton.h"

namespace Tovi {

class AudioInitiator : public ManagerSingleton<AudioInitiator> {
public:
    void Awake() override;
};

}  // namespace Tovi
