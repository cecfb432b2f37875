/*
 * Parses record text while limiting how deeply it may nest.
 */
#include "Tovi/storage/RecordJson.h"

namespace Tovi {

nlohmann::json ParseRecord(std::string_view text) {
    const auto bounded = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost object has depth 0, so 64 nested levels pass and opening a 65th throws.
        if (opens && depth >= kMaxRecordDepth)
            throw std::runtime_error("the record nests deeper than " + std::to_string(kMaxRecordDepth) +
                                     " levels");
        // Returning false would drop the value from the result.
        return true;
    };
    return nlohmann::json::parse(text, bounded);
}

}  // namespace Tovi
