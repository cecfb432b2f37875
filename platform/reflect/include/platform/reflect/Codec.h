#pragma once
// How each kind of field value is read from authored JSON, written to JSON and copied into a
// copy of a template. Modules add specializations for their own value types (sprites, clips).
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/SharedText.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Fields.h"

namespace platform::reflect {

// A value that does not fit its field; `field` grows into a path ("weeks[2].maxNote") as the
// error travels outwards.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string field, const std::string& message)
        : std::runtime_error(message), field_(std::move(field)) {}
    const std::string& field() const { return field_; }
    void prefix(const std::string& outer) {
        field_ = field_.empty() ? outer : (field_.front() == '[' ? outer + field_ : outer + "." + field_);
    }

private:
    std::string field_;
};

enum class UnknownMembers { Refuse, Skip };

// Reading values outside a scene (records, configuration assets): references are refused.
class PlainContext : public ReadContext {
public:
    explicit PlainContext(std::string contentDir = {}, UnknownMembers unknown = UnknownMembers::Refuse)
        : contentDir_(std::move(contentDir)), unknown_(unknown) {}
    GameObject* FindObject(std::string_view path) override;
    std::string ContentPath(std::string_view relative) const override;
    bool skipsUnknownMembers() const override { return unknown_ == UnknownMembers::Skip; }

private:
    std::string contentDir_;
    UnknownMembers unknown_;
};

[[noreturn]] void fail(const std::string& message);
void expectType(const nlohmann::json& value, bool ok, const char* expected);
// A value as a message quotes it: cut to a few dozen characters, however large or deep.
std::string quote(const nlohmann::json& value);
Object* remapped(const Object* original, const CopyMap& map);
// The whole number held by `v` when it lies in [minimum, maximum]; a FieldError otherwise.
std::int64_t wholeNumber(const nlohmann::json& v, std::int64_t minimum, std::uint64_t maximum);

// No primary: a type with no codec in sight does not compile (see ownCodec in Fields.h).
template <class T, class Enable = void>
struct Codec;

// JSON has no infinities or NaN: those values are written as the strings "Infinity",
// "-Infinity" and "NaN", so that a saved record reads back instead of holding a null.
nlohmann::ordered_json writeFloating(double v);
double readFloating(const nlohmann::json& v);

// A number beyond a float's range is an infinity of its sign, as the float would round it.
float narrowFloating(double v);

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !ownCodec<T>>> {
    static void read(const nlohmann::json& v, T& out, ReadContext&) {
        if constexpr (std::is_same_v<T, float>) {
            out = narrowFloating(readFloating(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(readFloating(v));
        } else {
            expectType(v, v.is_number(), "a number");
            expectType(v, v.is_number_integer(), "a whole number");
            if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t)) {
                if (v.is_number_unsigned()) {
                    out = v.get<T>();
                    return;
                }
            }
            out = static_cast<T>(wholeNumber(v, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                             static_cast<std::uint64_t>(std::numeric_limits<T>::max())));
        }
    }
    static nlohmann::ordered_json write(const T& v) {
        if constexpr (std::is_floating_point_v<T>)
            return writeFloating(v);
        else
            return v;
    }
    static void copy(const T& src, T& dst, const CopyMap&) { dst = src; }
};

template <>
struct Codec<bool> {
    static void read(const nlohmann::json& v, bool& out, ReadContext&) {
        expectType(v, v.is_boolean(), "true or false");
        out = v.get<bool>();
    }
    static nlohmann::ordered_json write(const bool& v) { return v; }
    static void copy(const bool& src, bool& dst, const CopyMap&) { dst = src; }
};

template <>
struct Codec<std::string> {
    static void read(const nlohmann::json& v, std::string& out, ReadContext&) {
        expectType(v, v.is_string(), "a text");
        out = v.get<std::string>();
    }
    static nlohmann::ordered_json write(const std::string& v) { return v; }
    static void copy(const std::string& src, std::string& dst, const CopyMap&) { dst = src; }
};

template <>
struct Codec<SharedText> {
    static void read(const nlohmann::json& v, SharedText& out, ReadContext&) {
        expectType(v, v.is_string(), "a text");
        out = SharedText(v.get_ref<const std::string&>());
    }
    static nlohmann::ordered_json write(const SharedText& v) { return v.str(); }
    static void copy(const SharedText& src, SharedText& dst, const CopyMap&) { dst = src; }
};

// Enumerations read as their whole numbers: any value of the underlying type, or, where the
// enumeration declares its range in an EnumRange (see Fields.h), a value of that range.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T> && !ownCodec<T>>> {
    static void read(const nlohmann::json& v, T& out, ReadContext&) {
        using U = std::underlying_type_t<T>;
        expectType(v, v.is_number_integer(), "a whole number");
        if constexpr (requires { EnumRange<T>::first; }) {
            out = static_cast<T>(wholeNumber(v, static_cast<std::int64_t>(EnumRange<T>::first),
                                             static_cast<std::uint64_t>(EnumRange<T>::last)));
        } else {
            out = static_cast<T>(wholeNumber(v, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                             static_cast<std::uint64_t>(std::numeric_limits<U>::max())));
        }
    }
    static nlohmann::ordered_json write(const T& v) { return static_cast<std::underlying_type_t<T>>(v); }
    static void copy(const T& src, T& dst, const CopyMap&) { dst = src; }
};

// Vectors and colours: [x, y(, z)] or {"x": .., "y": ..}.
template <>
struct Codec<Vec2> {
    static void read(const nlohmann::json& v, Vec2& out, ReadContext&);
    static nlohmann::ordered_json write(const Vec2& v);
    static void copy(const Vec2& src, Vec2& dst, const CopyMap&) { dst = src; }
};
template <>
struct Codec<Vec3> {
    static void read(const nlohmann::json& v, Vec3& out, ReadContext&);
    static nlohmann::ordered_json write(const Vec3& v);
    static void copy(const Vec3& src, Vec3& dst, const CopyMap&) { dst = src; }
};
// Colours: [r, g, b(, a)] in 0..1, or "#rrggbb(aa)".
template <>
struct Codec<Color> {
    static void read(const nlohmann::json& v, Color& out, ReadContext&);
    static nlohmann::ordered_json write(const Color& v);
    static void copy(const Color& src, Color& dst, const CopyMap&) { dst = src; }
};

template <class T>
requires(!ownCodec<std::vector<T>>) struct Codec<std::vector<T>> {
    static void read(const nlohmann::json& v, std::vector<T>& out, ReadContext& context) {
        expectType(v, v.is_array(), "a list");
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                Codec<T>::read(v[i], out[i], context);
            } catch (FieldError& e) {
                e.prefix("[" + std::to_string(i) + "]");
                throw;
            }
        }
    }
    static nlohmann::ordered_json write(const std::vector<T>& v) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const T& item : v) out.push_back(Codec<T>::write(item));
        return out;
    }
    static void copy(const std::vector<T>& src, std::vector<T>& dst, const CopyMap& map) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) Codec<T>::copy(src[i], dst[i], map);
    }
};

// Objects with a field list (records, components, assets): a JSON object in field order;
// a key that is not a field is an error (unless the context skips such members), a field that
// is not given keeps its default.
template <class T>
void readFields(const nlohmann::json& v, T& out, ReadContext& context);
template <class T>
nlohmann::ordered_json writeFields(const T& v);
template <class T>
void copyFields(const T& src, T& dst, const CopyMap& map);

template <class T>
requires(HasFields<T> && !std::is_base_of_v<Object, T> && !ownCodec<T>) struct Codec<T> {
    static void read(const nlohmann::json& v, T& out, ReadContext& context) { readFields(v, out, context); }
    static nlohmann::ordered_json write(const T& v) { return writeFields(v); }
    static void copy(const T& src, T& dst, const CopyMap& map) { copyFields(src, dst, map); }
};

template <class T>
void readFields(const nlohmann::json& v, T& out, ReadContext& context) {
    expectType(v, v.is_object(), "an object");
    // Named members rather than a structured binding, which clang before 16 cannot capture.
    for (const auto& item : v.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        bool found = false;
        forEachField<T>([&](const auto& f) {
            if (found || key != f.name) return;
            found = true;
            using Value = std::decay_t<decltype(out.*(f.member))>;
            try {
                Codec<Value>::read(value, out.*(f.member), context);
            } catch (FieldError& e) {
                e.prefix(key);
                throw;
            }
        });
        if (!found && !context.skipsUnknownMembers()) throw FieldError(key, "no such field");
    }
}

template <class T>
nlohmann::ordered_json writeFields(const T& v) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    forEachField<T>([&](const auto& f) {
        using Value = std::decay_t<decltype(v.*(f.member))>;
        out[f.name] = Codec<Value>::write(v.*(f.member));
    });
    return out;
}

template <class T>
void copyFields(const T& src, T& dst, const CopyMap& map) {
    forEachField<T>([&](const auto& f) {
        using Value = std::decay_t<decltype(src.*(f.member))>;
        Codec<Value>::copy(src.*(f.member), dst.*(f.member), map);
    });
}

// References to scene objects and components: the object's path from its scene root, or null.
GameObject* readObjectPath(const nlohmann::json& v, ReadContext& context);
nlohmann::ordered_json writeObjectPath(const Object* object);

template <class T>
struct Codec<Ref<T>> {
    static void read(const nlohmann::json& v, Ref<T>& out, ReadContext& context) {
        GameObject* object = readObjectPath(v, context);
        if (!object) {
            out = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
            out = object;
        } else {
            T* component = object->GetComponent<T>();
            if (!component)
                fail("object '" + v.get<std::string>() + "' has no component of the field's type");
            out = component;
        }
    }
    static nlohmann::ordered_json write(const Ref<T>& v) { return writeObjectPath(v.get()); }
    static void copy(const Ref<T>& src, Ref<T>& dst, const CopyMap& map) {
        T* original = src.get();
        Object* target = remapped(original, map);
        dst = target == original ? original : dynamic_cast<T*>(target);
    }
};

// Authored calls: [{"target": "Path", "component": "Type", "method": "Name"}] or
// [{"target": "Path", "method": "SetActive", "argument": true}].
template <>
struct Codec<Event> {
    static void read(const nlohmann::json& v, Event& out, ReadContext& context);
    static nlohmann::ordered_json write(const Event& v);
    static void copy(const Event& src, Event& dst, const CopyMap& map);
};

// Whole values to and from JSON.
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    return Codec<T>::write(value);
}
template <class T>
void FromJson(const nlohmann::json& json, T& value, ReadContext& context) {
    Codec<T>::read(json, value, context);
}
template <class T>
void FromJson(const nlohmann::json& json, T& value) {
    PlainContext context;
    Codec<T>::read(json, value, context);
}

}  // namespace platform::reflect
