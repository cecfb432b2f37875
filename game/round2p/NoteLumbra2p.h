#pragma once
// A rising note of the two-player round: one player's copy of a mirrored pair. It moves itself at
// constant speed from its start height to its end height, reports a miss for its player when it
// gets there, and moves the balance towards its player when a lane judge finds it.
#include "game/shared/TypeNote.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

class NoteLumbra2p : public platform::Behaviour {
public:
    bool isP1 = false;
    TypeNote typeNote = TypeNote::Left;
    float endValue = 0;
    float duration = 0;
    platform::Vec3 position;
    float changeValue = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        using N = NoteLumbra2p;
        return fields(field("isP1", &N::isP1), field("typeNote", &N::typeNote),
                      field("endValue", &N::endValue), field("duration", &N::duration),
                      field("position", &N::position), field("changeValue", &N::changeValue),
                      method("Pass", &N::Pass));
    }

    void Start() override;
    void Update() override;
    void Pass();
};
