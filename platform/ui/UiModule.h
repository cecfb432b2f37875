#pragma once
// The user interface's share of the frame. At its start every canvas lays out, so that widget
// positions follow the screen before input and game code read them; in the render step the
// canvases draw over the render module's world (add this module after that one). Holds the
// event system that input feeds.
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace platform {

class UiModule : public EngineModule {
public:
    explicit UiModule(Engine& engine) : engine_(engine), eventSystem_(engine) {}

    EventSystem& eventSystem() { return eventSystem_; }

    void BeginFrame() override;
    // Draws nothing when the engine has no render module.
    void Render() override;

private:
    Engine& engine_;
    EventSystem eventSystem_;
};

}  // namespace platform
