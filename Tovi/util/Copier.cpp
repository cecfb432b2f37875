/*
 * Copies engine objects through the type registry, which is asked for the actual class of both
 * sides. Each source field is paired with the target's field of the same name, and a failure is
 * logged while the loop goes on. The small functions at the end give the header's templates the
 * same authored context and log lines.
 */
#include "Tovi/util/Copier.h"

#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"

namespace Tovi {
namespace {

platform::reflect::PlainContext contentContext() {
    return platform::reflect::PlainContext(platform::Resources::contentDirectory().string());
}

// One class copies its values as they are, references included; another class takes them
// through their authored form.
bool copiedField(const platform::FieldInfo& field, const platform::TypeInfo& sourceType,
                 const platform::Object& from, const platform::TypeInfo* targetType, platform::Object& to) {
    // An unregistered target offers no fields, so each source field is reported as failed.
    const platform::FieldInfo* target = targetType ? targetType->field(field.name) : nullptr;
    if (!target) return false;
    try {
        if (targetType == &sourceType) {
            field.copy(from, to, {});
        } else {
            // An int 3 bound for a float field becomes the JSON number 3 here and is read back as
            // 3.0.
            nlohmann::ordered_json value;
            field.write(from, value);
            platform::reflect::PlainContext context = contentContext();
            target->read(to, nlohmann::json(value), context);
        }
        return true;
    } catch (const std::exception&) {
        // The exception stops here so that one unsuitable value does not keep the later fields
        // from being copied.
        return false;
    }
}

}  // namespace

void Copier::Copy(const platform::Object& from, platform::Object& to) {
    const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    const platform::TypeInfo* targetType = registry.Find(typeid(to));
    if (const platform::TypeInfo* sourceType = registry.Find(typeid(from))) {
        for (const platform::FieldInfo& field : sourceType->fields)
            if (!copiedField(field, *sourceType, from, targetType, to)) fieldWriteFailed(field.name);
    }
    // Logged also after failed fields and for an unregistered source.
    copied();
}

platform::reflect::PlainContext Copier::authoredContext() {
    return contentContext();
}

void Copier::propertyWriteFailed(std::string_view name) {
    platform::Log::Error("property writing error: " + std::string(name));
}

void Copier::fieldWriteFailed(std::string_view name) {
    platform::Log::Error("field writting error: " + std::string(name));
}

void Copier::copied() {
    platform::Log::Info("Copy sucessful!");
}

}  // namespace Tovi
