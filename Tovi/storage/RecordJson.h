#pragma once
// A record's JSON: one compact object with a member per field, in field order. Reading takes
// the members that name fields; missing fields keep their defaults and other members are left
// alone, so files of older and newer builds stay readable.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/reflect/Codec.h"
#include "platform/reflect/Fields.h"
#include "platform/resources/Resources.h"

namespace Tovi {

template <class T>
std::string RecordText(const T& record) {
    // Text that is not UTF-8 is stored with replacement characters rather than not at all.
    return platform::reflect::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Throws std::runtime_error naming the field whose value does not fit.
template <class T>
void ReadRecord(const nlohmann::json& json, T& record) {
    if (!json.is_object()) throw std::runtime_error("the record is not a JSON object");
    platform::reflect::PlainContext context(platform::Resources::contentDirectory().string());
    platform::reflect::forEachField<T>([&](const auto& field) {
        const auto member = json.find(field.name);
        if (member == json.end()) return;
        using Value = std::decay_t<decltype(record.*(field.member))>;
        try {
            platform::reflect::Codec<Value>::read(*member, record.*(field.member), context);
        } catch (platform::reflect::FieldError& e) {
            e.prefix(field.name);
            throw std::runtime_error(e.field() + ": " + e.what());
        }
    });
}

}  // namespace Tovi
