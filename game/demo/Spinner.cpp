/*
 * Adds to the local rotation, so a parent's turn comes on top.
 */
#include "game/demo/Spinner.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Spinner::Update() {
    transform().localRotation(transform().localRotation() + degreesPerSecond * platform::Time::deltaTime());
}
