#pragma once
// What the notes of both rounds share: a note rises at constant speed from its start height to
// its end height, reports its miss when it gets there, and counts as passed when a lane judge
// finds it. Each mode says whose miss and whose pass it is.
#include "game/shared/TypeNote.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

class RisingNote : public platform::Behaviour {
public:
    TypeNote typeNote = TypeNote::Left;
    float endValue = 0;
    float duration = 0;
    platform::Vec3 position;
    float changeValue = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        using N = RisingNote;
        return fields(field("typeNote", &N::typeNote), field("endValue", &N::endValue),
                      field("duration", &N::duration), field("position", &N::position),
                      field("changeValue", &N::changeValue), method("Pass", &N::Pass));
    }

    void Start() override;
    void Update() override;
    virtual void Pass() = 0;

protected:
    // The note has reached its end height unjudged; it is destroyed straight after.
    virtual void missed() = 0;
};
