#pragma once
// How keys are authored: by name ("D", "Escape"); a name that names no key stops the load.
#include "platform/input/KeyCode.h"
#include "platform/reflect/Codec.h"

namespace platform::reflect {

template <>
struct Codec<KeyCode> {
    static void read(const nlohmann::json& v, KeyCode& out, ReadContext& context);
    static nlohmann::ordered_json write(const KeyCode& v);
    static void copy(const KeyCode& src, KeyCode& dst, const CopyMap&) { dst = src; }
};

}  // namespace platform::reflect
