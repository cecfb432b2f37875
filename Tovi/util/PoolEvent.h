#pragma once
// Added by the pool to every copy it makes ahead: tells the pool manager when the copy comes
// into use and when it is given back, and puts a given-back copy under the manager's object.
#include "platform/core/Component.h"

namespace Tovi {

class PoolEvent : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tovi
