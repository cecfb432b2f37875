#include "PageHooks.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "WindowControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

std::weak_ptr<Engine>& attached() {
    static std::weak_ptr<Engine> engine;
    return engine;
}

// A path names the object when it is the name or ends in "/" and the name.
bool names(std::string_view path, std::string_view name) {
    if (!path.ends_with(name)) return false;
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

// In the canvas's pixels down from its top left (the page scales them to its own).
nlohmann::json placed(const GameObject& object) {
    float x = 0, y = 0, width = 0, height = 0;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const Rect screen = rect->screenRect();
        x = screen.centre().x;
        y = screen.centre().y;
        width = screen.width;
        height = screen.height;
    } else if (const Camera* camera = Camera::main()) {
        const Vec3 point = camera->WorldToScreenPoint(object.transform().position());
        x = point.x;
        y = point.y;
    }
    return {{"path", object.path()},
            {"x", x},
            {"y", static_cast<float>(Screen::height()) - y},
            {"width", width},
            {"height", height}};
}

}  // namespace

void PageHooks::Attach(std::weak_ptr<Engine> engine) {
    attached() = std::move(engine);
}

void PageHooks::Stopped() {
    EM_ASM({
        if (Module["onStop"]) Module["onStop"]();
    });
}

}  // namespace platform

extern "C" {

// The page's hint covers the game: it pauses as a phone's app does in the background.
EMSCRIPTEN_KEEPALIVE void lumbra_page_away(int away) {
    SDL_Event event{};
    event.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
}

// The phone's back gesture: the game sees Escape, which pauses a round or closes a panel.
EMSCRIPTEN_KEEPALIVE void lumbra_page_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

// The active objects of that name, each with its centre and size in canvas pixels.
EMSCRIPTEN_KEEPALIVE const char* lumbra_objects(const char* name) {
    static std::string text;
    nlohmann::json found = nlohmann::json::array();
    if (auto engine = platform::attached().lock())
        for (const platform::GameObject* object : engine->AllObjects())
            if (object->activeInHierarchy() && platform::names(object->path(), name))
                found.push_back(platform::placed(*object));
    text = found.dump();
    return text.c_str();
}

// Whether a press at that point of the canvas (in its pixels from the top left) would reach one
// of the game's buttons: the page's own controls make way for them.
EMSCRIPTEN_KEEPALIVE int lumbra_handler_at(float x, float y) {
    const platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return 0;
    const std::vector<platform::Graphic*> hits =
        events->RaycastAll({x, static_cast<float>(platform::Screen::height()) - y});
    return !hits.empty() && platform::Pointer::HandlerFor(hits.front()->gameObject()) ? 1 : 0;
}

// The page is hidden or closed: no frame may come to read the window's events, so the game pauses
// (and writes its records) at once.
EMSCRIPTEN_KEEPALIVE void lumbra_page_hidden() {
    auto engine = platform::attached().lock();
    if (!engine) return;
    // Through the window's controls, which lift the pause once the page is shown again.
    if (auto* controls = engine->module<platform::WindowControls>())
        controls->LeaveNow();
    else
        engine->SendApplicationPause(true);
}

// The trace file (--trace) written out to the page's file system as far as it goes.
EMSCRIPTEN_KEEPALIVE void lumbra_trace_flush() {
    platform::Trace::Flush();
}

}  // extern "C"

#endif
