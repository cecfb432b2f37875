#pragma once
// A run that beat the player's best: a burst of sparks from the pool over the field as the run
// ends (before its end screen covers the field), and the end screen's "New best!".
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

// Sparks at `point` of the world, when the scene has a pool.
void BurstNewBest(platform::Vec3 point);
// Shows the label when the run beat the best, hides it otherwise.
void ShowNewBest(platform::Ref<platform::GameObject> label, bool beaten);
