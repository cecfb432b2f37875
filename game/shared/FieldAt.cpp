/*
 * Moves the parent's notes to their logical heights at one instant, keeping x and z, for as long
 * as the object lives.
 */
#include "game/shared/FieldAt.h"

#include "game/shared/RisingNote.h"
#include "platform/core/Transform.h"

FieldAt::FieldAt(platform::GameObject& noteParent, double instant) {
    for (platform::Transform* child : noteParent.transform().children()) {
        platform::GameObject& object = child->gameObject();
        const RisingNote* note = object.GetComponent<RisingNote>();
        if (!note || object.destroying()) continue;
        const platform::Vec3 at = child->position();
        drawn_.emplace_back(&object, at);
        child->position({at.x, note->HeightAt(instant), at.z});
    }
}

FieldAt::~FieldAt() {
    // An empty reference is skipped; the others return to the world position saved before the
    // move.
    for (const auto& [object, at] : drawn_)
        if (object) object->transform().position(at);
}
