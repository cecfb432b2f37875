#include "platform/input/KeyCapture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

bool KeyCapture::Take(const Engine& engine, KeyCode key) {
    for (GameObject* object : engine.AllObjects())
        for (KeyCapture* capture : object->GetComponents<KeyCapture>())
            if (capture->isActiveAndEnabled() && capture->waiting()) {
                // The taker may arm the capture again for the next key.
                const std::function<void(KeyCode)> taker = std::move(capture->taker_);
                capture->taker_ = nullptr;
                taker(key);
                return true;
            }
    return false;
}

}  // namespace platform
