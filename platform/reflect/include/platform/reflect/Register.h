/*
 * Turns a type's field list into a TypeInfo whose functions take plain Object references, so that
 * code without the static type can read, write and copy its fields and call its methods. describe
 * builds it, using CarriedBy to check templates after a read; RegisterComponent and RegisterAsset
 * add a way to create the type and hand it to the TypeRegistry.
 */
#pragma once
// Makes a component or asset type known by name, from its field list.
#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Codec.h"

namespace platform::reflect {

template <class F>
struct CarriedBy;
template <class C, class T, class... Carried>
struct CarriedBy<Field<C, T, Carried...>> {
    // Refuses a template (or list of templates) without one of the components it must carry.
    static void check(const T& value) {
        // A field that names no carried types gets an empty check, so its value type needs neither
        // size() nor get().
        if constexpr (sizeof...(Carried) > 0) {
            if constexpr (requires { value.size(); }) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    try {
                        (carries<Carried>(value[i].get()), ...);
                    } catch (FieldError& e) {
                        // Adds the list index, so a fault in the third template is reported under
                        // "[2]".
                        e.prefix("[" + std::to_string(i) + "]");
                        throw;
                    }
                }
            } else {
                (carries<Carried>(value.get()), ...);
            }
        }
    }

private:
    template <class Component>
    static void carries(const GameObject* object) {
        // A null reference passes: only an object that is given must carry the component.
        if (!object || object->GetComponent<Component>()) return;
        const TypeInfo* type = TypeRegistry::instance().Find(std::type_index(typeid(Component)));
        // The compiler's type name stands in when the component type is not registered.
        fail("'" + object->name() + "' has no " + (type ? type->name : std::string(typeid(Component).name())) +
             ", which this field's objects must carry");
    }
};

template <class T>
TypeInfo describe(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = std::type_index(typeid(T));
    forEachField<T>([&](const auto& f) {
        using Value = std::decay_t<decltype(std::declval<T&>().*(f.member))>;
        using Carried = CarriedBy<std::decay_t<decltype(f)>>;
        // Copied out so that the functions below hold the member pointer by value and can outlive
        // the entry f.
        const auto member = f.member;
        info.fields.push_back(
            FieldInfo{f.name,
                      [member](Object& target, const nlohmann::json& value, ReadContext& context) {
                          // The static_cast is unchecked, so the target must really be a T. The
                          // value is stored before the check, so a refused one has already
                          // replaced the old value.
                          Codec<Value>::read(value, static_cast<T&>(target).*member, context);
                          Carried::check(static_cast<T&>(target).*member);
                      },
                      [member](const Object& source, nlohmann::ordered_json& out) {
                          out = Codec<Value>::write(static_cast<const T&>(source).*member);
                      },
                      [member](const Object& source, Object& target, const CopyMap& map) {
                          Codec<Value>::copy(static_cast<const T&>(source).*member,
                                             static_cast<T&>(target).*member, map);
                      }});
    });
    // A type states its own rule for authored values with `std::string AuthoredFault() const`.
    if constexpr (requires(const T& t) {
                      { t.AuthoredFault() } -> std::convertible_to<std::string>;
                  })
        info.check = [](const Object& authored) { return static_cast<const T&>(authored).AuthoredFault(); };
    forEachMethod<T>([&](const auto& m) {
        const auto function = m.function;
        info.methods.push_back(
            MethodInfo{m.name, [function](Object& target) { (static_cast<T&>(target).*function)(); }});
    });
    return info;
}

template <class T>
void RegisterComponent(std::string name) {
    TypeInfo info = describe<T>(std::move(name));
    info.createComponent = [] { return MakeComponent<T>(); };
    TypeRegistry::instance().Add(std::move(info));
}

template <class T>
void RegisterAsset(std::string name) {
    TypeInfo info = describe<T>(std::move(name));
    info.createObject = [] { return std::make_shared<T>(); };
    TypeRegistry::instance().Add(std::move(info));
}

}  // namespace platform::reflect
