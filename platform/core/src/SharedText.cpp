#include "platform/core/SharedText.h"

#include <mutex>
#include <unordered_set>

namespace platform {
namespace {

// Texts repeat but their kinds are bounded (the fonts and object names scenes give, one id per
// listed song), so each lives as long as the process; a set's elements keep their place as it
// grows. Scenes may be read on other threads than the game's.
const std::string* shared(std::string_view text) {
    static const std::string* const empty = new std::string;
    if (text.empty()) return empty;
    static std::mutex mutex;
    static std::unordered_set<std::string>* texts = new std::unordered_set<std::string>;
    const std::lock_guard lock(mutex);
    return &*texts->emplace(text).first;
}

}  // namespace

SharedText::SharedText() : SharedText(std::string_view()) {}

SharedText::SharedText(std::string_view text) : text_(shared(text)) {}

}  // namespace platform
