#pragma once
// Moves its object back and forth through the place it starts at, up to `offset` either way,
// once every `period` seconds of scaled time.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

class Oscillator : public platform::Behaviour {
public:
    platform::Vec2 offset{0, 1};
    float period = 4;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("offset", &Oscillator::offset), field("period", &Oscillator::period));
    }

    void Start() override;
    void Update() override;

private:
    platform::Vec3 centre_;
    float elapsed_ = 0;
};
