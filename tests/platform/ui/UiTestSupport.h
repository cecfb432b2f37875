#pragma once
// An engine with the UI module (after the render module, when drawn) on a 1280 x 720 screen and one canvas at
// that reference resolution (one canvas unit is one pixel), widgets placed by their screen rectangles, and
// the trace lines a test provokes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TraceLines.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PressInstant.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace uitest {

using namespace platform;

// A button that writes down the events it gets, each with the instant it was delivered with, and
// passes them on to the standard handling.
class RecordingButton : public Button {
public:
    void OnPointerDown(PointerEvent& event) override {
        note("down", event);
        Button::OnPointerDown(event);
    }
    void OnPointerUp(PointerEvent& event) override {
        note("up", event);
        Button::OnPointerUp(event);
    }
    void OnPointerClick(PointerEvent& event) override {
        note("click", event);
        Button::OnPointerClick(event);
    }
    std::vector<std::string> seen;
    std::vector<std::optional<double>> instants;

private:
    void note(const std::string& what, const PointerEvent& event) {
        seen.push_back(what + " " + std::to_string(event.pointerId));
        instants.push_back(PressInstant::Given());
    }
};

class UiFixture : public ::testing::Test, public platform::test::TraceLines {
protected:
    // Drawn: on an offscreen target of the screen's size, the world first.
    explicit UiFixture(bool drawn = false) {
        Screen::size(1280, 720);
        if (drawn) {
            auto target = std::make_unique<OffscreenTarget>(PixelSize{1280, 720});
            auto world = std::make_shared<RenderModule>(engine, std::move(target));
            render = world.get();
            engine.AddModule(std::move(world));
        }
        auto module = std::make_shared<UiModule>(engine);
        ui = module.get();
        engine.AddModule(std::move(module));
        canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
        Listen();
    }
    ~UiFixture() override {
        Trace::sink({});
        Screen::size(1280, 720);
    }

    // Anchored at the parent's bottom left, so the rectangle is in the parent's units from there.
    static RectTransform* Place(GameObject& object, Rect rect) {
        auto* layout = object.GetComponent<RectTransform>();
        if (!layout) layout = object.AddComponent<RectTransform>();
        layout->anchorMin({0, 0});
        layout->anchorMax({0, 0});
        layout->pivot({0, 0});
        layout->anchoredPosition(rect.min());
        layout->sizeDelta(rect.size());
        return layout;
    }
    GameObject& Box(const std::string& name, Rect rect, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? parent : &canvas->transform());
        Place(object, rect);
        return object;
    }
    Image* ImageBox(const std::string& name, Rect rect, Transform* parent = nullptr) {
        return Box(name, rect, parent).AddComponent<Image>();
    }
    template <class B = RecordingButton>
    B* ButtonBox(const std::string& name, Rect rect, Transform* parent = nullptr) {
        GameObject& object = Box(name, rect, parent);
        object.AddComponent<Image>();
        auto* button = object.AddComponent<B>();
        button->onClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Names of the objects under the point, topmost first.
    std::vector<std::string> Hits(Vec2 point) {
        std::vector<std::string> names;
        for (Graphic* graphic : events().RaycastAll(point)) names.push_back(graphic->gameObject().name());
        return names;
    }
    EventSystem& events() { return ui->eventSystem(); }

    Engine engine;
    RenderModule* render = nullptr;
    UiModule* ui = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace uitest
