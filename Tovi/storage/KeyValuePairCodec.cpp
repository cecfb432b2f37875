/*
 * Converts the two value kinds that need their own stored form, floats and 32-bit colours. Finite
 * floats pass as numbers and the others as three fixed texts, which read and write share as
 * constants; a colour is an object whose members channel() reads one at a time.
 */
#include "Tovi/storage/KeyValuePairCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tovi::PrefsType {
namespace {

constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// A missing channel counts as 0, alpha included, so {"r": 255} reads as 255, 0, 0, 0.
std::uint8_t channel(const nlohmann::json& json, const char* name, platform::ReadContext& context) {
    const auto member = json.find(name);
    if (member == json.end()) return 0;
    int value = 0;
    try {
        // Read as int first so that 256 is refused; narrowed straight to eight bits it would
        // become 0.
        platform::reflect::Codec<int>::read(*member, value, context);
        if (value < 0 || value > 255) platform::reflect::fail("a channel is a whole number from 0 to 255");
    } catch (platform::reflect::FieldError& e) {
        e.prefix(name);
        throw;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

nlohmann::ordered_json ValueJson<float>::write(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    return value;
}

void ValueJson<float>::read(const nlohmann::json& json, float& value, platform::ReadContext& context) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if (text == kNaN) {
            value = std::numeric_limits<float>::quiet_NaN();
        } else if (text == kInfinity) {
            value = std::numeric_limits<float>::infinity();
        } else if (text == kNegativeInfinity) {
            value = -std::numeric_limits<float>::infinity();
        } else {
            platform::reflect::fail("a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
        }
        return;
    }
    platform::reflect::Codec<float>::read(json, value, context);
}

nlohmann::ordered_json ValueJson<platform::Color32>::write(const platform::Color32& value) {
    return {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

void ValueJson<platform::Color32>::read(const nlohmann::json& json, platform::Color32& value,
                                        platform::ReadContext& context) {
    platform::reflect::expectType(json, json.is_object(), "an object");
    // Braced lists are evaluated left to right, so the first bad channel is the one reported, and
    // value is assigned only after all four have passed.
    value = {channel(json, "r", context), channel(json, "g", context), channel(json, "b", context),
             channel(json, "a", context)};
}

}  // namespace Tovi::PrefsType
