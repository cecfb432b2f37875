#pragma once
// An end screen's "New best!": shown with a burst of sparks from the pool over it when a run
// beat the player's best, hidden otherwise.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

void ShowNewBest(platform::Ref<platform::GameObject> label, bool beaten);
