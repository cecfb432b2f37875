#include "Tovi/core/Announce.h"

#include <string>

#include "platform/core/Log.h"

namespace Tovi {

// The log's colour tag for pure blue, written out: the core sits below the text helpers.
void Announce(std::string_view text) {
    platform::Log::Info("<color=#0000ffff>" + std::string(text) + "</color>");
}

}  // namespace Tovi
