#pragma once
// The user interface's share of the frame. At its start the canvases lay out what changed since
// they last did, so that widget positions follow the screen before input and game code read
// them; in the render step the canvases draw over the render module's world (add this module
// after that one). Holds the widgets between frames and the event system that input feeds.
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"

namespace platform {

class UiModule : public EngineModule {
public:
    explicit UiModule(Engine& engine) : engine_(engine), widgets_(engine), eventSystem_(engine, widgets_) {}

    EventSystem& eventSystem() { return eventSystem_; }
    WidgetList& widgets() { return widgets_; }

    void BeginFrame() override;
    // Draws nothing when the engine has no render module.
    void Render() override;

private:
    Engine& engine_;
    WidgetList widgets_;
    EventSystem eventSystem_;
};

}  // namespace platform
