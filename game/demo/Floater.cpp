#include "game/demo/Floater.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Floater::OnEnable() {
    age_ = 0;
}

// The sway is moved by its change over the frame: the pool places a copy after waking it.
void Floater::Update() {
    const float step = platform::Time::deltaTime();
    const float before = sway * std::sin(age_ * 4);
    age_ += step;
    if (age_ >= lifetime) {
        gameObject().SetActive(false);
        return;
    }
    const float after = sway * std::sin(age_ * 4);
    transform().position(transform().position() +
                         platform::Vec3{velocity.x * step + after - before, velocity.y * step, 0});
}
