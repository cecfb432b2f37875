/*
 * Lets the reflection codec read and write classes derived from KeyValuePair. Codec<S> handles the
 * two lists and passes each value to ValueJson, which forwards to the ordinary codec unless a
 * specialisation gives the type its own form. Reading fills a separate store and hands it over
 * only at the end, so a refused input leaves the caller's store as it was.
 */
#pragma once
// How a preference store is stored: {"Keys": [texts], "Values": [values]}, of equal length.
// Floats that are not finite are written "NaN", "Infinity" and "-Infinity", which JSON numbers
// cannot hold, and 32-bit colours as {"r", "g", "b", "a"} of whole numbers 0 to 255.
#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Tovi/storage/KeyValuePair.h"
#include "platform/reflect/Codec.h"
#include "platform/render/PixelBuffer.h"

namespace Tovi::PrefsType {

// Specialise this for a value type that needs another form inside a preference store; its ordinary
// codec stays unchanged for other uses.
template <class T>
struct ValueJson {
    static nlohmann::ordered_json write(const T& value) { return platform::reflect::Codec<T>::write(value); }
    static void read(const nlohmann::json& json, T& value, platform::ReadContext& context) {
        platform::reflect::Codec<T>::read(json, value, context);
    }
};

template <>
struct ValueJson<float> {
    static nlohmann::ordered_json write(float value);
    static void read(const nlohmann::json& json, float& value, platform::ReadContext& context);
};

template <>
struct ValueJson<platform::Color32> {
    static nlohmann::ordered_json write(const platform::Color32& value);
    static void read(const nlohmann::json& json, platform::Color32& value, platform::ReadContext& context);
};

template <class S>
concept Store = std::derived_from<S, KeyValuePair<typename S::value_type>>;

}  // namespace Tovi::PrefsType

namespace platform::reflect {

template <Tovi::PrefsType::Store S>
struct Codec<S> {
    using Value = typename S::value_type;

    static void read(const nlohmann::json& json, S& out, ReadContext& context) {
        expectType(json, json.is_object(), "an object");
        S store;
        if (const auto keys = json.find("Keys"); keys != json.end()) {
            try {
                Codec<std::vector<std::string>>::read(*keys, store.Keys, context);
            } catch (FieldError& e) {
                e.prefix("Keys");
                throw;
            }
        }
        if (const auto values = json.find("Values"); values != json.end()) {
            expectType(*values, values->is_array(), "a list");
            for (std::size_t i = 0; i < values->size(); ++i) {
                // A local rather than an element of Values, because an element of
                // std::vector<bool> cannot bind to bool&.
                Value value{};
                try {
                    Tovi::PrefsType::ValueJson<Value>::read((*values)[i], value, context);
                } catch (FieldError& e) {
                    // Names the entry, counting from 0: an error in the second value is reported
                    // under Values[1].
                    e.prefix("Values[" + std::to_string(i) + "]");
                    throw;
                }
                store.Values.push_back(std::move(value));
            }
        }
        // Entries are paired by index, and a missing list counts as empty: {} gives an empty
        // store, while {"Keys": ["a"]} alone has 1 key against 0 values and is refused.
        if (store.Keys.size() != store.Values.size()) fail("Keys and Values differ in length");
        out = std::move(store);
    }

    static nlohmann::ordered_json write(const S& store) {
        // Made an array explicitly, so that an empty store writes [] and not null.
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (const Value& value : store.Values)
            values.push_back(Tovi::PrefsType::ValueJson<Value>::write(value));
        return {{"Keys", Codec<std::vector<std::string>>::write(store.Keys)}, {"Values", std::move(values)}};
    }
};

}  // namespace platform::reflect
