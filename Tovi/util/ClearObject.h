#pragma once
// Removes its own object after `time` seconds of scaled time, or after the duration of the
// particle effect on the same object when `time` is 0 (for effects that clean up after
// themselves).
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class ClearObject : public platform::Behaviour {
public:
    float time = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("time", &ClearObject::time), method("Clear", &ClearObject::Clear));
    }

    void Start() override;
    void Clear();
};
