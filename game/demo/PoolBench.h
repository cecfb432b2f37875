#pragma once
// The demo's pool panel: Burst hands out `count` floating eggs from the pool in a fan around
// `origin`, every second one gold; Collect gives back two list positions from the start of the
// eggs' list, sparing the gold ones; StopAll gives back every copy the manager follows. A label
// counts the eggs in use, the copies followed and the eggs made.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Text.h"

class PoolBench : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> origin;
    platform::Ref<platform::Text> countText;
    int count = 5;
    float spread = 1.2f;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("origin", &PoolBench::origin), field("countText", &PoolBench::countText),
                      field("count", &PoolBench::count), field("spread", &PoolBench::spread),
                      method("Burst", &PoolBench::Burst), method("Collect", &PoolBench::Collect),
                      method("StopAll", &PoolBench::StopAll));
    }

    void Burst();
    void Collect();
    void StopAll();

    void Update() override;
};
