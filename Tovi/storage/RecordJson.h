#pragma once
// A record's JSON: one compact object with a member per field, in field order. Reading takes
// the members that name fields; missing fields keep their defaults and other members, at every
// depth, are left alone, so files of older and newer builds stay readable. Included by the
// sources that instantiate RecordJson<T> for their records (see RecordText.h).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "Tovi/storage/RecordText.h"
#include "platform/reflect/Codec.h"
#include "platform/reflect/Fields.h"
#include "platform/resources/Resources.h"

namespace Tovi {

// Deepest nesting of a record's JSON: the game's records go four levels deep.
inline constexpr int kMaxRecordDepth = 64;

template <class T>
std::string RecordText(const T& record) {
    // Text that is not UTF-8 is stored with replacement characters rather than not at all.
    return platform::reflect::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses a record's text; throws std::runtime_error on a syntax error and as soon as the
// nesting goes deeper than kMaxRecordDepth, before the rest is read.
nlohmann::json ParseRecord(std::string_view text);

// Throws std::runtime_error naming the field whose value does not fit.
template <class T>
void ReadRecord(const nlohmann::json& json, T& record) {
    if (!json.is_object()) throw std::runtime_error("the record is not a JSON object");
    platform::reflect::PlainContext context(platform::Resources::contentDirectory().string(),
                                            platform::reflect::UnknownMembers::Skip);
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

template <class T>
std::string RecordJson<T>::Text(const T& record) {
    return RecordText(record);
}

template <class T>
void RecordJson<T>::Read(std::string_view text, T& record) {
    ReadRecord(ParseRecord(text), record);
}

}  // namespace Tovi
