#pragma once
// How keys and pad buttons are authored: by name ("D", "Escape", "dpleft", "start"); a name
// that names none stops the load. T gives `Named`, `name` and `kind` (what a name names).
#include <optional>
#include <string>

#include "platform/reflect/Codec.h"

namespace platform::reflect {

template <class T>
struct NamedCodec {
    static void read(const nlohmann::json& v, T& out, ReadContext& context) {
        std::string name;
        Codec<std::string>::read(v, name, context);
        const std::optional<T> found = T::Named(name);
        if (!found) fail("no " + std::string(T::kind) + " is named '" + name + "'");
        out = *found;
    }
    static nlohmann::ordered_json write(const T& v) { return v.name(); }
    static void copy(const T& src, T& dst, const CopyMap&) { dst = src; }
};

}  // namespace platform::reflect
