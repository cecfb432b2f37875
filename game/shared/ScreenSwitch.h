#pragma once
// Showing one screen in place of another: the new one is shown before the old one is hidden.
#include "platform/core/GameObject.h"

inline void SwitchScreen(platform::Ref<platform::GameObject>& current,
                         const platform::Ref<platform::GameObject>& screen) {
    screen->SetActive(true);
    if (current) current->SetActive(false);
    current = screen;
}
