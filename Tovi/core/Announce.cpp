#include "Tovi/core/Announce.h"

#include "Tovi/util/String.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace Tovi {

void Announce(std::string_view text) {
    platform::Log::Info(String::color(text, platform::Color{0, 0, 1, 1}));
}

}  // namespace Tovi
