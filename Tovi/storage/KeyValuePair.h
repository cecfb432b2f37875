#pragma once
// One typed store of the preference record: parallel lists of keys and values, entry i of
// `Keys` naming entry i of `Values`. Keys are compared as exact texts.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovi::PrefsType {

// Writes "[PlayerPrefs]Created key [key]" when the settings ask for information lines.
void LogCreatedKey(std::string_view key);

template <class T>
class KeyValuePair {
public:
    using value_type = T;

    std::vector<std::string> Keys;
    std::vector<T> Values;

    // Write access through the indexer: `store[key] = value` sets every entry of that key
    // and adds none; reading it is the const indexer's read.
    class Entry {
    public:
        Entry(KeyValuePair& store, std::string_view key) : store_(store), key_(key) {}
        Entry& operator=(const T& value) {
            for (std::size_t i = 0; i < store_.Keys.size(); ++i)
                if (store_.Keys[i] == key_) store_.Values[i] = value;
            return *this;
        }
        operator T() const { return std::as_const(store_)[key_]; }

    private:
        KeyValuePair& store_;
        std::string key_;
    };

    void InitKey(std::string_view key, const T& defaultValue) {
        if (std::ranges::find(Keys, key) != Keys.end()) return;
        Keys.emplace_back(key);
        Values.push_back(defaultValue);
        LogCreatedKey(key);
    }

    bool HasKey(std::string_view key) const { return lastIndexOf(key) >= 0; }

    // The value of the first entry of `key`; throws std::out_of_range when there is none.
    T operator[](std::string_view key) const {
        const auto found = std::ranges::find(Keys, key);
        if (found == Keys.end())
            throw std::out_of_range("the key [" + std::string(key) + "] is not in the store");
        return Values[static_cast<std::size_t>(found - Keys.begin())];
    }
    Entry operator[](std::string_view key) { return Entry(*this, key); }

    // Removes the last entry of `key`.
    void Delete(std::string_view key) {
        const std::ptrdiff_t index = lastIndexOf(key);
        if (index < 0) return;
        Keys.erase(Keys.begin() + index);
        Values.erase(Values.begin() + index);
    }

    void Clear() {
        Keys.clear();
        Values.clear();
    }

private:
    std::ptrdiff_t lastIndexOf(std::string_view key) const {
        for (auto i = static_cast<std::ptrdiff_t>(Keys.size()) - 1; i >= 0; --i)
            if (Keys[static_cast<std::size_t>(i)] == key) return i;
        return -1;
    }
};

}  // namespace Tovi::PrefsType
