/*
 * Fits the orthographic camera to the screen by picking the nearest entry of a zoom table. Start
 * makes the first choice and records the proportion it used; Update compares against that record
 * and refits only when the chosen entry changes.
 */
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
        // The blank starting entry has proportion 0, so the first filter always replaces it.
        if (chosen.Aspect() == 0 ||
            Tovi::Float::distance(aspect, filter.Aspect()) < Tovi::Float::distance(aspect, chosen.Aspect()))
            chosen = filter;
    }
    return chosen;
}

float AspectRaito::screenAspect() {
    return static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
}

void AspectRaito::fit(const AspectFilter& chosen) {
    Camera().orthographicSize(chosen.orthoSize);
    platform::Log::Info(chosen.ToString());
}

void AspectRaito::Start() {
    fittedAspect_ = screenAspect();
    fit(Nearest(filters, fittedAspect_));
}

void AspectRaito::Update() {
    const float aspect = screenAspect();
    if (!followScreen || aspect == fittedAspect_) return;
    // The earlier choice is worked out again from the stored proportion, as the entry itself is
    // not kept.
    const AspectFilter before = Nearest(filters, fittedAspect_);
    const AspectFilter now = Nearest(filters, aspect);
    // Stored even if the entry stays the same, so later frames return early until the next resize.
    fittedAspect_ = aspect;
    if (now.width != before.width || now.height != before.height || now.orthoSize != before.orthoSize)
        fit(now);
}
