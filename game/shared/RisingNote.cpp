#include "game/shared/RisingNote.h"

#include <cmath>

#include "game/shared/Offsets.h"
#include "game/shared/RoundController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {

// One coordinate into a parent's units, as the world setter divides it; a scale of 1 divides
// nothing, so it is left out.
float intoParent(float value, float position, float scale) {
    const float moved = value - position;
    if (scale == 1) return moved;
    return scale == 0 ? 0.0f : moved / scale;
}

// The world point `world` in the local units of `parent`'s children when no ancestor turns: the
// world setter's own sums, root first, without its turns. False when one turns.
bool intoLocal(const platform::Transform* parent, platform::Vec3 world, platform::Vec3& local) {
    if (!parent) {
        local = world;
        return true;
    }
    if (parent->localRotation() != 0 || !intoLocal(parent->parent(), world, local)) return false;
    const platform::Vec3 at = parent->localPosition(), scale = parent->localScale();
    local = {intoParent(local.x, at.x, scale.x), intoParent(local.y, at.y, scale.y),
             intoParent(local.z, at.z, scale.z)};
    return true;
}

// The usual field: notes under one unturned, unscaled object at the root, so a point in its
// units is the world point less its position.
bool underPlainRoot(const platform::Transform* parent) {
    return parent && !parent->parent() && parent->localRotation() == 0 &&
           parent->localScale() == platform::Vec3{1, 1, 1};
}

}  // namespace

void RisingNote::Start() {
    started_ = true;
    startHeight_ = position.y;
    changeValue = endValue - position.y;
    if (std::isnan(launchTime)) launchTime = platform::Time::timeAsDouble() - platform::Time::deltaTime();
    transform().position(position);
}

void RisingNote::Update() {
    if (position.y < endValue) {
        const double now = platform::Time::timeAsDouble();
        position.y = HeightAt(now);
        const platform::Vec3 drawn{position.x, HeightAt(now + Offsets::VisualSeconds()), position.z};
        platform::Transform& placement = transform();
        const platform::Transform* parent = placement.parent();
        platform::Vec3 local;
        if (underPlainRoot(parent))
            placement.localPosition(drawn - parent->localPosition());
        else if (intoLocal(parent, drawn, local))
            placement.localPosition(local);
        else
            placement.position(drawn);
    } else {
        RoundController::Instance->NoteMissed(*this);
        platform::Destroy(&gameObject());
    }
}

void RisingNote::Pass() {
    RoundController::Instance->NotePassed(*this);
    platform::Destroy(&gameObject());
}

float RisingNote::speed() const {
    return (endValue - startHeight()) / duration;
}

float RisingNote::HeightAt(double instant) const {
    if (std::isnan(launchTime) || !(instant > launchTime)) return startHeight();
    return static_cast<float>(startHeight() + speed() * (instant - launchTime));
}

double RisingNote::InstantAt(float height) const {
    const float rate = speed();
    if (std::isnan(launchTime) || !(rate > 0) || !std::isfinite(rate)) return launchTime;
    return launchTime + (height - startHeight()) / rate;
}
