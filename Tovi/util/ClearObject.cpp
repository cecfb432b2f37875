/*
 * Schedules the removal of its object once, at start.
 */
#include "Tovi/util/ClearObject.h"

#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

void ClearObject::Start() {
    if (time == 0) {
        auto* effect = GetComponent<platform::ParticleSystem>();
        if (!effect)
            throw platform::MissingReference(gameObject().path() + " has no particle effect to time");
        // Overwrites the field, so time then holds the effect's duration.
        time = effect->main().duration;
    }
    // Clear is invoked by name, matching its entry in fieldList.
    Invoke("Clear", time);
}

void ClearObject::Clear() {
    platform::Destroy(&gameObject());
}
