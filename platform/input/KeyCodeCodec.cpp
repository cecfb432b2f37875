/*
 * Reads and writes keys as their names in JSON, leaving the lookup to KeyCode.
 */
#include "platform/input/KeyCodeCodec.h"

namespace platform::reflect {

void Codec<KeyCode>::read(const nlohmann::json& v, KeyCode& out, ReadContext& context) {
    std::string name;
    Codec<std::string>::read(v, name, context);
    const std::optional<KeyCode> key = KeyCode::Named(name);
    if (!key) fail("no key is named '" + name + "'");
    // Written only once the name is known to name a key.
    out = *key;
}

nlohmann::ordered_json Codec<KeyCode>::write(const KeyCode& v) {
    return v.name();
}

}  // namespace platform::reflect
