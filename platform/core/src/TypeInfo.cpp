/*
 * Keeps descriptions of types, found by name or by C++ type, and looks up their fields and
 * methods. Add stores each description once; the lookups return pointers into that storage, or
 * nullptr when nothing matches.
 */
#include "platform/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

std::string readableTypeName(std::type_index type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view methodName) const {
    for (const MethodInfo& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so static initialisers in other files can register types in any order.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    // The first description of a type wins; later ones are ignored.
    if (byType_.contains(info.type)) return;
    // Held on the heap so that the maps' raw pointers stay valid when types_ grows.
    auto stored = std::make_unique<TypeInfo>(std::move(info));
    byName_[stored->name] = stored.get();
    byType_[stored->type] = stored.get();
    types_.push_back(std::move(stored));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace platform
