#pragma once
// Run-time descriptions of component and asset types: how to create one, its fields in
// declared order (read from authored JSON, written out, copied into a copy of a template) and
// its methods callable by name. Built from each type's field list by platform/reflect.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Object;
class GameObject;
class Component;

// What reading an authored value may need: objects by path, the content directory.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // An object of the scene being built by path from its root, or a template ("prefab:Name").
    virtual GameObject* FindObject(std::string_view path) = 0;
    virtual std::string ContentPath(std::string_view relative) const = 0;
    // Whether members that name no field are passed over rather than refused: stored records
    // are read that way, so that a file of a newer build still reads; authored content is not.
    virtual bool skipsUnknownMembers() const { return false; }
};

// Originals to copies, for references inside a copied tree.
using CopyMap = std::unordered_map<const Object*, Object*>;

struct FieldInfo {
    std::string name;
    std::function<void(Object& target, const nlohmann::json& value, ReadContext& context)> read;
    std::function<void(const Object& source, nlohmann::ordered_json& out)> write;
    std::function<void(const Object& source, Object& target, const CopyMap& map)> copy;
};

struct MethodInfo {
    std::string name;
    std::function<void(Object& target)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::shared_ptr<Component>()> createComponent;  // empty for assets
    std::function<std::shared_ptr<Object>()> createObject;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // What is wrong with an authored component once every field of its scene has been read,
    // as "field: why"; empty when nothing is. Empty for types without a rule of their own.
    std::function<std::string(const Object& authored)> check;

    const FieldInfo* field(std::string_view fieldName) const;
    const MethodInfo* method(std::string_view methodName) const;
};

// A type's name as written in C++ ("Tovi::Audio::Data"), for messages and derived names.
std::string readableTypeName(std::type_index type);

class TypeRegistry {
public:
    static TypeRegistry& instance();
    void Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace platform
