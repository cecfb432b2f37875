/*
 * Computes each position afresh from the total elapsed time, so frame steps add no drift.
 */
#include "game/demo/Oscillator.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

void Oscillator::Start() {
    centre_ = transform().position();
}

void Oscillator::Update() {
    elapsed_ += platform::Time::deltaTime();
    // With a period of 4, swing is 1 after one second and -1 after three.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * elapsed_ / period);
    transform().position(centre_ + platform::Vec3(offset * swing));
}
