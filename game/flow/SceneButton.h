/*
 * Binds a component's member function to the click of the button beside it.
 */
#pragma once
// Scene-changing components listen to the button on their own object.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

template <class T>
void ListenToOwnButton(T& component, void (T::*handler)()) {
    auto* button = component.template GetComponent<platform::Button>();
    if (!button) throw platform::MissingReference(component.gameObject().path() + " has no button to click");
    // The listener holds a Ref, so a click after the component has gone does nothing.
    platform::Ref<T> self = &component;
    button->onClick().AddListener([self, handler] {
        if (T* live = self.get()) (live->*handler)();
    });
}
