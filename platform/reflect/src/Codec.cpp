/*
 * Turns JSON values into vectors, colours, object references and event calls and back, with the
 * shared checks and error texts those readers use. A reader checks the JSON's shape first and
 * throws a FieldError on a mismatch. As the error travels outwards, each enclosing step that knows
 * a key or index prefixes it, so the place is built from the inside out. Object references are
 * resolved through the ReadContext when reading and through a CopyMap when copying, so neither
 * step searches a scene by itself.
 */
#include "platform/reflect/Codec.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <typeinfo>

namespace platform::reflect {

// Refuses every path by throwing, so the missing return is never reached. A null reference still
// reads in this context, because readObjectPath returns before it asks for an object.
GameObject* PlainContext::FindObject(std::string_view path) {
    fail("a reference to '" + std::string(path) + "' cannot be used here");
}

// With no content directory the relative path is returned as given, without a leading slash that
// would make it absolute.
std::string PlainContext::ContentPath(std::string_view relative) const {
    return contentDir_.empty() ? std::string(relative) : contentDir_ + "/" + std::string(relative);
}

// Throws with an empty place, since the message is written where the key or index is not known;
// callers add it with prefix while the error unwinds.
void fail(const std::string& message) {
    throw FieldError({}, message);
}

// The value is quoted only on failure, so a passing check builds no text.
void expectType(const nlohmann::json& value, bool ok, const char* expected) {
    if (!ok) fail(std::string("expected ") + expected + ", found " + quote(value));
}

namespace {

constexpr std::size_t kQuoteLength = 40;

// Writes `value` into `out` until it holds more than kQuoteLength characters; each level of
// nesting adds one, so the recursion stops within kQuoteLength levels.
void quoteInto(const nlohmann::json& value, std::string& out) {
    // The limit is tested before writing, not after, so the text may end up longer than
    // kQuoteLength. That excess is how quote knows that something was left out.
    if (out.size() > kQuoteLength) return;
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (out.size() > kQuoteLength) return;
            if (!first) out += ',';
            first = false;
            quoteInto(item, out);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (out.size() > kQuoteLength) return;
            if (!first) out += ',';
            first = false;
            // The replace handler matters here and below: the default one throws on invalid UTF-8,
            // and an error message about bad input would then be lost to a different exception.
            out += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ':';
            quoteInto(item, out);
        }
        out += '}';
    } else if (value.is_string() && value.get_ref<const std::string&>().size() > kQuoteLength) {
        // Only the first 40 bytes are dumped, so a huge string is not escaped in full for a short
        // message. The cut may split a character, which the replace handler tolerates.
        out += nlohmann::json(value.get_ref<const std::string&>().substr(0, kQuoteLength))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace

std::string quote(const nlohmann::json& value) {
    std::string out;
    quoteInto(value, out);
    if (out.size() > kQuoteLength) {
        // Cut on a whole UTF-8 character.
        std::size_t end = kQuoteLength;
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80) --end;
        // The loop above steps back while the first dropped byte is a continuation byte. With a
        // two-byte character at offsets 39 and 40, end moves from 40 to 39 and the whole character
        // goes.
        out.resize(end);
        out += "...";
    }
    return out;
}

// A number stored as floating point, such as 3.0, is refused. Unsigned values are compared as
// unsigned, so those beyond the int64 range are not misread as negative.
std::int64_t wholeNumber(const nlohmann::json& v, std::int64_t minimum, std::uint64_t maximum) {
    expectType(v, v.is_number_integer(), "a whole number");
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= maximum
                                             : v.get<std::int64_t>() >= minimum &&
                                                   (v.get<std::int64_t>() < 0 ||
                                                    static_cast<std::uint64_t>(v.get<std::int64_t>()) <= maximum);
    if (!fits)
        fail("expected a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
             ", found " + quote(v));
    // An unsigned value above the int64 maximum comes back with the same 64 bits:
    // 18446744073709551615 returns as -1. A caller that allows such a maximum has to cast the
    // result back to unsigned.
    return v.is_number_unsigned() ? static_cast<std::int64_t>(v.get<std::uint64_t>()) : v.get<std::int64_t>();
}

// Converting a finite double outside float's range is undefined behaviour, so 1e39 becomes
// infinity explicitly. NaN and infinities skip the test and convert as they are.
float narrowFloating(double v) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
        return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// JSON has no literal for NaN or the infinities, so they are written as the strings that
// readFloating recognises.
nlohmann::ordered_json writeFloating(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

double readFloating(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    // Any string other than the three exact spellings above, "nan" for instance, ends up here and
    // is refused.
    expectType(v, v.is_number(), "a number");
    return v.get<double>();
}

// An object missing from the map lies outside what is being copied, so the copy keeps pointing at
// the original; only mapped objects are swapped for their counterparts.
Object* remapped(const Object* original, const CopyMap& map) {
    if (!original) return nullptr;
    const auto it = map.find(original);
    return it == map.end() ? const_cast<Object*>(original) : it->second;
}

namespace {

float number(const nlohmann::json& v) {
    return narrowFloating(readFloating(v));
}

// [a, b, ...] of `count` numbers (at least `minimum`), or an object with the named keys.
void readNumbers(const nlohmann::json& v, float* out, const char* const* keys, size_t count, size_t minimum,
                 const ReadContext& context) {
    // `minimum` applies to the list form alone. Entries of `out` that the input doesn't mention
    // keep what the caller put there, so the caller chooses the defaults. A failure can leave
    // `out` partly written, which is why callers pass a local array.
    if (v.is_array()) {
        if (v.size() < minimum || v.size() > count)
            fail("expected " + std::to_string(minimum) + " to " + std::to_string(count) + " numbers, found " +
                 quote(v));
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                out[i] = number(v[i]);
            } catch (FieldError& e) {
                e.prefix("[" + std::to_string(i) + "]");
                throw;
            }
        }
        return;
    }
    expectType(v, v.is_object(), "a list of numbers");
    for (const auto& [key, value] : v.items()) {
        size_t i = 0;
        while (i < count && key != keys[i]) ++i;
        if (i == count) {
            if (context.skipsUnknownMembers()) continue;
            throw FieldError(key, "no such field");
        }
        try {
            out[i] = number(value);
        } catch (FieldError& e) {
            e.prefix(key);
            throw;
        }
    }
}

}  // namespace

void Codec<Vec2>::read(const nlohmann::json& v, Vec2& out, ReadContext& context) {
    static const char* const keys[] = {"x", "y"};
    // Starting from the current values lets {"x": 5} change x and keep y; `out` is assigned only
    // once everything has been read.
    float values[2] = {out.x, out.y};
    readNumbers(v, values, keys, 2, 2, context);
    out = {values[0], values[1]};
}

nlohmann::ordered_json Codec<Vec2>::write(const Vec2& v) {
    return {{"x", writeFloating(v.x)}, {"y", writeFloating(v.y)}};
}

void Codec<Vec3>::read(const nlohmann::json& v, Vec3& out, ReadContext& context) {
    static const char* const keys[] = {"x", "y", "z"};
    // x and y default to their current values but z to 0, so both [1, 2] and {"x": 1, "y": 2} give
    // z = 0 whatever it was before.
    float values[3] = {out.x, out.y, 0};
    readNumbers(v, values, keys, 3, 2, context);
    out = {values[0], values[1], values[2]};
}

nlohmann::ordered_json Codec<Vec3>::write(const Vec3& v) {
    return {{"x", writeFloating(v.x)}, {"y", writeFloating(v.y)}, {"z", writeFloating(v.z)}};
}

void Codec<Color>::read(const nlohmann::json& v, Color& out, ReadContext& context) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length picks the form, as sscanf alone would ignore trailing text. "#ff8000" gives
        // 255, 128, 0 with alpha left at 255, hence about (1, 0.502, 0, 1).
        const bool ok =
            (text.size() == 7 && std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
            (text.size() == 9 && std::sscanf(text.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + quote(v));
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1, so a colour given as three numbers, or without "a", is opaque.
    float values[4] = {out.r, out.g, out.b, 1};
    readNumbers(v, values, keys, 4, 3, context);
    out = {values[0], values[1], values[2], values[3]};
}

nlohmann::ordered_json Codec<Color>::write(const Color& v) {
    return {{"r", writeFloating(v.r)},
            {"g", writeFloating(v.g)},
            {"b", writeFloating(v.b)},
            {"a", writeFloating(v.a)}};
}

// Returns nullptr only for a JSON null; a path that finds nothing is an error, so a mistyped name
// isn't taken for an empty reference.
GameObject* readObjectPath(const nlohmann::json& v, ReadContext& context) {
    if (v.is_null()) return nullptr;
    expectType(v, v.is_string(), "an object path");
    GameObject* object = context.FindObject(v.get<std::string>());
    if (!object) fail("no object '" + v.get<std::string>() + "'");
    return object;
}

// A component is written as the path of the object that holds it. An object that is neither of
// these gives its name if it has one, otherwise an empty string.
nlohmann::ordered_json writeObjectPath(const Object* object) {
    if (!object) return nullptr;
    if (const auto* go = dynamic_cast<const GameObject*>(object)) return go->path();
    if (const auto* c = dynamic_cast<const Component*>(object)) return c->gameObject().path();
    const auto* named = dynamic_cast<const Named*>(object);
    return named ? named->name() : std::string();
}

void Codec<Event>::read(const nlohmann::json& v, Event& out, ReadContext& context) {
    expectType(v, v.is_array(), "a list of calls");
    // The old calls are replaced, not extended. If a later entry fails, the entries already read
    // stay in the list.
    out.persistentCalls().clear();
    const auto text = [](const nlohmann::json& call, const char* key) {
        // Indexing a const JSON object with an absent key is undefined, so callers check
        // contains(key) first.
        const nlohmann::json& value = call[key];
        try {
            expectType(value, value.is_string(), "a text");
        } catch (FieldError& e) {
            e.prefix(key);
            throw;
        }
        return value.get<std::string>();
    };
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            const nlohmann::json& call = v[i];
            expectType(call, call.is_object() && call.contains("target") && call.contains("method"),
                       "{\"target\": .., \"method\": ..}");
            GameObject* object = nullptr;
            try {
                object = readObjectPath(call["target"], context);
            } catch (FieldError& e) {
                e.prefix("target");
                throw;
            }
            if (!object) throw FieldError("target", "a call needs a target object, found null");
            Event::PersistentCall persistent;
            persistent.method = text(call, "method");
            if (!call.contains("component")) {
                // SetActive is the one method accepted on the object itself; its boolean argument
                // may be omitted, leaving the call's default.
                if (persistent.method != "SetActive")
                    fail("a call to '" + persistent.method + "' needs a component");
                persistent.target = object;
                if (call.contains("argument")) {
                    const nlohmann::json& argument = call["argument"];
                    if (!argument.is_boolean())
                        throw FieldError("argument", "expected true or false, found " + quote(argument));
                    persistent.argument = argument.get<bool>();
                }
            } else {
                const std::string typeName = text(call, "component");
                Component* target = nullptr;
                for (const auto& c : object->components()) {
                    // typeid of the dereferenced component gives its dynamic type, so the name
                    // must match the concrete registered type, not a base. Unregistered types are
                    // passed over, and with several matches the last one wins.
                    const TypeInfo* type = TypeRegistry::instance().Find(typeid(*c));
                    if (type && type->name == typeName) target = c.get();
                }
                if (!target) fail("object '" + object->path() + "' has no " + typeName);
                // The lookup can be dereferenced because target was set only after the same lookup
                // succeeded. Checking the method now reports a wrong name at load, not when the
                // event fires.
                if (!TypeRegistry::instance().Find(typeid(*target))->method(persistent.method))
                    fail(typeName + " has no method '" + persistent.method + "'");
                persistent.target = target;
            }
            out.persistentCalls().push_back(std::move(persistent));
        } catch (FieldError& e) {
            e.prefix("[" + std::to_string(i) + "]");
            throw;
        }
    }
}

nlohmann::ordered_json Codec<Event>::write(const Event& v) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& call : v.persistentCalls())
        out.push_back({{"target", writeObjectPath(call.target.get())}, {"method", call.method}});
    return out;
}

void Codec<Event>::copy(const Event& src, Event& dst, const CopyMap& map) {
    // Copies all calls first, targets included, then redirects each target that was copied along;
    // calls to outside objects still reach the originals.
    dst.persistentCalls() = src.persistentCalls();
    for (auto& call : dst.persistentCalls()) call.target = remapped(call.target.get(), map);
}

}  // namespace platform::reflect
