#pragma once
// Widgets write what the player can see change (a label's text, a bar's value, a fill) into the
// trace; templates, which nobody sees, stay out of it.
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/Trace.h"

namespace platform {

class Component;

void TraceWidget(const Component& widget, std::string_view ev, nlohmann::ordered_json fields);

}  // namespace platform
