/*
 * Writes one trace line for a widget, led by its object's path.
 */
#include "WidgetTrace.h"

#include "platform/core/Component.h"
#include "platform/core/Trace.h"

namespace platform {

void TraceWidget(const Component& widget, std::string_view ev, nlohmann::ordered_json fields) {
    const GameObject& object = widget.gameObject();
    if (object.isTemplate() || !Trace::enabled()) return;
    nlohmann::ordered_json line = {{"path", object.path()}};
    // Ordered JSON keeps insertion order, so the caller's fields follow the path in their given
    // order.
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    Trace::Emit(ev, std::move(line));
}

}  // namespace platform
