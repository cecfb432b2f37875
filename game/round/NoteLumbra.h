#pragma once
// A rising note: moves itself at constant speed from its start height to its end height,
// reports a miss when it gets there, and counts itself as passed when a lane judge finds it.
#include "game/shared/TypeNote.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

class NoteLumbra : public platform::Behaviour {
public:
    TypeNote typeNote = TypeNote::Left;
    float endValue = 0;
    float duration = 0;
    platform::Vec3 position;
    float changeValue = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("typeNote", &NoteLumbra::typeNote), field("endValue", &NoteLumbra::endValue),
                      field("duration", &NoteLumbra::duration), field("position", &NoteLumbra::position),
                      field("changeValue", &NoteLumbra::changeValue), method("Pass", &NoteLumbra::Pass));
    }

    void Start() override;
    void Update() override;
    void Pass();
};
