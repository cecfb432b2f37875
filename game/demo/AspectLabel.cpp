/*
 * Rewrites both labels every frame from the camera and the current screen size and caches nothing.
 */
#include "game/demo/AspectLabel.h"

#include <string>
#include <vector>

#include "Tovi/util/AspectRaito.h"
#include "Tovi/util/TextForm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

void AspectLabel::Update() {
    // Both sizes are cast before dividing: as integers, 1920 / 1080 would give 1 instead of about
    // 1.78.
    const float aspect =
        static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    // A camera without this component still gets a lookup, with an empty filter list.
    const AspectRaito* fitting = camera->gameObject().GetComponent<AspectRaito>();
    filterText->text(
        AspectRaito::Nearest(fitting ? fitting->filters : std::vector<AspectFilter>{}, aspect).ToString());
    screenText->text("screen " + std::to_string(platform::Screen::width()) + " x " +
                     std::to_string(platform::Screen::height()) + "\northographic size " +
                     Tovi::textForm(camera->orthographicSize()) + "\ncamera z " +
                     Tovi::textForm(camera->transform().position().z));
}
