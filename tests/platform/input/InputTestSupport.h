#pragma once
// The UI fixture with the input module fed by hand-made SDL events, and two lane buttons:
// Left over screen pixels x 100..299, y 420..619 from the top left, and Right over x 600..799.
#include <SDL.h>

#include <memory>

#include "platform/input/InputModule.h"
#include "platform/ui/UiTestSupport.h"

namespace inputtest {

using namespace platform;
using uitest::RecordingButton;
using Names = std::vector<std::string>;

class InputFixture : public uitest::UiFixture {
protected:
    InputFixture() {
        auto module = std::make_shared<InputModule>(engine, events());
        input = module.get();
        engine.AddModule(std::move(module));
        left = ButtonBox("Left", {100, 100, 200, 200});
        right = ButtonBox("Right", {600, 100, 200, 200});
    }

    // Pixels from the top left, as SDL gives them.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, Vec2 at, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = at.x / 1280;
        event.tfinger.y = at.y / 720;
        return event;
    }
    static SDL_Event Mouse(Uint32 type, Vec2 at, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.button.type = type;
        event.button.which = which;
        event.button.button = button;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event event{};
        event.key.type = type;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        return event;
    }
    void Send(const SDL_Event& event) { input->HandleEvent(event); }

    static constexpr Vec2 onLeft{150, 500}, onRight{650, 500}, onNothing{1000, 100};
    InputModule* input = nullptr;
    RecordingButton* left = nullptr;
    RecordingButton* right = nullptr;
};

}  // namespace inputtest
