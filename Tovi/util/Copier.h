#pragma once
// Copies the public members of one object into another by name: first its properties, then its
// fields. A type's fields are the fields of its field list; its properties are getters, alone or
// with a setter, that it names in a property list of the same shape:
//
//     static auto propertyList() {
//         return Tovi::properties(Base::propertyList(),
//                                 Tovi::property("volume", &Mixer::volume, &Mixer::volume),
//                                 Tovi::property("playing", &Mixer::playing),
//                                 Tovi::obsolete(Tovi::property("level", &Mixer::level, &Mixer::level)));
//     }
//
// A value goes as it is into a member of its own type, and into a member of another type through
// its authored form: a whole number fits a float, a record one with the same field names, a
// non-empty reference only its own type.
#include <concepts>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/core/TypeInfo.h"
#include "platform/reflect/Codec.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

template <class C, class V>
struct Property {
    using Value = V;
    const char* name;
    std::function<V(const C&)> get;
    // Empty when the property cannot be written.
    std::function<void(C&, const V&)> set;
    // No longer to be used: copies pass it by, also where a derived type's list takes it over.
    bool obsolete = false;
};

template <class C, class G, class S>
Property<C, std::decay_t<G>> property(const char* name, G (C::*get)() const, void (C::*set)(S)) {
    return {name, [get](const C& object) { return (object.*get)(); },
            [set](C& object, const std::decay_t<G>& value) { (object.*set)(value); }};
}
template <class C, class G>
Property<C, std::decay_t<G>> property(const char* name, G (C::*get)() const) {
    return {name, [get](const C& object) { return (object.*get)(); }, {}};
}
// A static property; its class comes first, as it cannot be told from the functions:
// property<Mixer>("count", &Mixer::count, &Mixer::count).
template <class C, class G, class S>
Property<C, std::decay_t<G>> property(const char* name, G (*get)(), void (*set)(S)) {
    return {name, [get](const C&) { return get(); }, [set](C&, const std::decay_t<G>& value) { set(value); }};
}
template <class C, class G>
Property<C, std::decay_t<G>> property(const char* name, G (*get)()) {
    return {name, [get](const C&) { return get(); }, {}};
}

template <class C, class V>
Property<C, V> obsolete(Property<C, V> entry) {
    entry.obsolete = true;
    return entry;
}

// The entries in order; a base type's list may be passed whole to put its properties first.
template <class... Es>
auto properties(Es... entries) {
    return platform::reflect::fields(entries...);
}

template <class T>
concept HasProperties = requires {
    T::propertyList();
};

// A value that can be written to and read from JSON, as authored values are.
template <class T>
concept Authored = std::default_initializable<T> &&
    requires(const T& value, const nlohmann::json& json, T& out, platform::ReadContext& context) {
    platform::reflect::Codec<T>::write(value);
    platform::reflect::Codec<T>::read(json, out, context);
};

class Copier {
public:
    Copier() = delete;

    // Each form copies the properties first. An obsolete one of `from` is passed by; one that
    // `to` has not by its name ends the copy with std::invalid_argument, as a getter of `from`
    // that throws ends it, and what was copied stays copied; one that `to` cannot write is passed
    // by; a write that fails logs "property writing error: " and the name. Then the fields: one
    // that `to` has not, or whose value does not fit `to`'s, logs "field writting error: " and the
    // name. A logged failure does not stop the copy.

    // Engine objects by their actual classes, as the type registry describes them. The registry
    // knows a type's fields only, so these are what is copied; an unregistered type has none.
    // Ends with "Copy sucessful!".
    static void Copy(const platform::Object& from, platform::Object& to);
    // Two values of one type, by the lists of T. Nothing is logged at the end.
    template <class T>
    static void Copy(const T& from, T& to) {
        copyMembers(from, to);
    }
    // Two values of different types, by the lists of T and T1; ends with "Copy sucessful!".
    template <class T, class T1>
    static void Copy(const T& from, T1& to) {
        copyMembers(from, to);
        copied();
    }

private:
    template <class T, class T1>
    static void copyMembers(const T& from, T1& to) {
        copyProperties(from, to);
        copyFields(from, to);
    }

    template <class T, class T1>
    static void copyProperties(const T& from, T1& to) {
        if constexpr (HasProperties<T>) {
            const auto targets = propertiesOf<T1>();
            std::apply([&](const auto&... source) { (copyProperty(source, targets, from, to), ...); },
                       T::propertyList());
        }
    }

    template <class T>
    static auto propertiesOf() {
        if constexpr (HasProperties<T>)
            return T::propertyList();
        else
            return std::tuple<>();
    }

    template <class P, class Targets, class T, class T1>
    static void copyProperty(const P& source, const Targets& targets, const T& from, T1& to) {
        if (source.obsolete) return;
        bool found = false;
        std::apply(
            [&](const auto&... target) {
                (([&] {
                     if (found || std::string_view(target.name) != source.name) return;
                     found = true;
                     const auto value = source.get(from);
                     if (!target.set) return;
                     try {
                         target.set(to, converted<typename std::decay_t<decltype(target)>::Value>(value));
                     } catch (const std::exception&) {
                         propertyWriteFailed(source.name);
                     }
                 }()),
                 ...);
            },
            targets);
        if (!found)
            throw std::invalid_argument(std::string("Copy: no property '") + source.name + "' to copy into");
    }

    template <class T, class T1>
    static void copyFields(const T& from, T1& to) {
        platform::reflect::forEachField<T>([&](const auto& source) {
            bool found = false;
            bool written = false;
            platform::reflect::forEachField<T1>([&](const auto& target) {
                if (found || std::string_view(target.name) != source.name) return;
                found = true;
                written = assigned(to.*(target.member), from.*(source.member));
            });
            if (!written) fieldWriteFailed(source.name);
        });
    }

    template <class To, class From>
    static bool assigned(To& member, const From& value) {
        try {
            member = converted<To>(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // `value` as a To: itself when it is one, else read back from its authored form.
    template <class To, class From>
    static To converted(const From& value) {
        if constexpr (std::is_same_v<To, From>) {
            return value;
        } else if constexpr (Authored<From> && Authored<To>) {
            To out{};
            platform::reflect::PlainContext context = authoredContext();
            platform::reflect::Codec<To>::read(nlohmann::json(platform::reflect::Codec<From>::write(value)),
                                               out, context);
            return out;
        } else {
            throw std::invalid_argument("Copy: the value has no authored form to cross types with");
        }
    }

    // Asset references resolve under the content directory, as in authored files.
    static platform::reflect::PlainContext authoredContext();
    static void propertyWriteFailed(std::string_view name);
    static void fieldWriteFailed(std::string_view name);
    static void copied();
};

}  // namespace Tovi
