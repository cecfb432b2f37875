/*
 * Converts parameter lists and whole controllers between JSON and their structs. A controller goes
 * through its field list, whose parameters and conditions both use the list codec here, and is
 * validated once both lists are filled.
 */
#include "platform/animation/AnimatorCodecs.h"

#include "platform/animation/AnimatorController.h"
#include "platform/render/ImageCodecs.h"

namespace platform::reflect {

// The JSON type alone decides the parameter's type: true becomes a Bool of 1, 3 an Int of 3, while
// 3.0 is refused.
void Codec<std::vector<AnimatorValue>>::read(const nlohmann::json& v, std::vector<AnimatorValue>& out,
                                             ReadContext&) {
    expectType(v, v.is_object(), "an object of names and values");
    // What is read replaces the list's earlier values rather than adding to them.
    out.clear();
    for (const auto& [name, value] : v.items()) {
        if (value.is_boolean())
            out.push_back({name, AnimatorValue::Type::Bool, value.get<bool>() ? 1 : 0});
        else if (value.is_number_integer())
            out.push_back({name, AnimatorValue::Type::Int, value.get<int>()});
        else
            throw FieldError(name, "expected true, false or a whole number, found " + quote(value));
    }
}

nlohmann::ordered_json Codec<std::vector<AnimatorValue>>::write(const std::vector<AnimatorValue>& v) {
    // Starts as an object so that an empty list is written as {}, which read accepts, and not as
    // null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const AnimatorValue& value : v) {
        if (value.type == AnimatorValue::Type::Bool)
            out[value.name] = value.value != 0;
        else
            out[value.name] = value.value;
    }
    return out;
}

void Codec<AnimatorController>::read(const nlohmann::json& v, AnimatorController& out, ReadContext& context) {
    readFields(v, out, context);
    out.Validate();
}

nlohmann::ordered_json Codec<AnimatorController>::write(const AnimatorController& v) {
    return writeFields(v);
}

void Codec<AnimatorController>::copy(const AnimatorController& src, AnimatorController& dst,
                                     const CopyMap& map) {
    copyFields(src, dst, map);
}

}  // namespace platform::reflect
