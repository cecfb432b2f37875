/*
 * Answers small yes-or-no questions about colours, the pointer and distances, keeping no state of
 * its own.
 */
#include "Tovi/util/Bool.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace Tovi {
namespace {

// Truncated in float: an int cast of a large or NaN product would be undefined.
bool sameAtAccuracy(float a, float b, float acurate) {
    // With accuracy 100, 0.501 and 0.509 both become 50 and match, while 0.499 becomes 49 and
    // differs from 0.501, though it is closer.
    return std::trunc(a * acurate) == std::trunc(b * acurate);
}

}  // namespace

bool Bool::ColorCompare(const platform::Color& a, const platform::Color& b, float acurate) {
    return sameAtAccuracy(a.r, b.r, acurate) && sameAtAccuracy(a.g, b.g, acurate) &&
           sameAtAccuracy(a.b, b.b, acurate) && sameAtAccuracy(a.a, b.a, acurate);
}

bool Bool::IsPointerOverUIObject(const platform::EventSystem*, platform::Vec2 position) {
    const platform::EventSystem* current = platform::EventSystem::current();
    if (!current) throw platform::MissingReference("no event system to find widgets under the pointer");
    return !current->RaycastAll({platform::Input::mousePosition().x, position.y}).empty();
}

bool Bool::insideCircle(float radius, platform::Vec3 from, platform::Vec3 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Comparing squares saves a square root. With radius 5 an offset of (3, 4) gives 25 < 25, so a
    // point on the edge is outside.
    return dx * dx + dy * dy < radius * radius;
}

}  // namespace Tovi
