#include "Tovi/util/AspectRaito.h"

#include "Tovi/util/Float.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

platform::Camera& AspectRaito::Camera() {
    if (!_Camera) _Camera = GetComponent<platform::Camera>();
    if (!_Camera) throw platform::MissingReference(gameObject().path() + " has no camera to fit");
    return *_Camera;
}

AspectFilter AspectRaito::Nearest(const std::vector<AspectFilter>& filters, float aspect) {
    AspectFilter chosen;
    for (const AspectFilter& filter : filters) {
        if (chosen.Aspect() == 0 ||
            Tovi::Float::distance(aspect, filter.Aspect()) < Tovi::Float::distance(aspect, chosen.Aspect()))
            chosen = filter;
    }
    return chosen;
}

void AspectRaito::Start() {
    const float aspect =
        static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    platform::Camera& camera = Camera();
    const AspectFilter chosen = Nearest(filters, aspect);
    camera.orthographicSize(chosen.orthoSize);
    platform::Log::Info(chosen.ToString());
}
