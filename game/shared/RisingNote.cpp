#include "game/shared/RisingNote.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void RisingNote::Start() {
    transform().position(position);
    changeValue = endValue - position.y;
}

void RisingNote::Update() {
    if (position.y < endValue) {
        // In this order and in single precision; a stopped clock gives a step of 0.
        position.y += changeValue / (duration / platform::Time::deltaTime());
        transform().position(position);
    } else {
        missed();
        platform::Destroy(&gameObject());
    }
}
