#pragma once
// Turns its object about z at a steady rate of scaled time.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class Spinner : public platform::Behaviour {
public:
    float degreesPerSecond = 90;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("degreesPerSecond", &Spinner::degreesPerSecond));
    }

    void Update() override;
};
