/*
 * Keeps preferences in one record with a separate store for each value type, so one key can stand
 * in several stores with unrelated values. The typed setters and getters share two helpers, and
 * both helpers add a missing key, so even a get can change the record. The changes are made in
 * memory; the setters and deletes ask for no save themselves.
 */
#include "Tovi/storage/PlayerPrefs.h"

#include <string>
#include <utility>

#include "Tovi/storage/KeyValuePairCodec.h"
#include "Tovi/storage/RecordJson.h"
#include "platform/render/ImageCodecs.h"

namespace Tovi {

template struct RecordJson<PlayerPrefs>;

namespace {

// A set adds a missing key with the type's empty value first, so that the entry is made once
// and then written; a get adds it with the caller's default and reads it.
template <class Store, class Value>
void set(Store& store, std::string_view key, Value value) {
    // Assigning through the indexer adds no entry, so without this step the value of a new key
    // would be lost.
    store.InitKey(key, Value{});
    store[key] = std::move(value);
}

template <class Store, class Value>
Value get(Store& store, std::string_view key, Value defaultValue) {
    // A key already there keeps its value: with 5 stored, a default of 7 is ignored and 5
    // returned; with no entry, 7 is stored and returned.
    store.InitKey(key, std::move(defaultValue));
    // as_const picks the indexer that returns the value itself rather than an Entry.
    return std::as_const(store)[key];
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    set(instance().Int, key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return get(instance().Int, key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    set(instance().Float, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return get(instance().Float, key, defaultValue);
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    set(instance().Bool, key, value);
}

bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return get(instance().Bool, key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    set(instance().String, key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return get(instance().String, key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const PlayerPrefs& prefs = instance();
    // A match in one store is enough, so true doesn't tell which type the key holds.
    return prefs.Int.HasKey(key) || prefs.Float.HasKey(key) || prefs.String.HasKey(key) ||
           prefs.Bool.HasKey(key) || prefs.Vector2.HasKey(key) || prefs.Vector3.HasKey(key) ||
           prefs.Sprite.HasKey(key) || prefs.Color.HasKey(key) || prefs.Color32.HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs& prefs = instance();
    // The key comes without a type, so it is removed from every store; one that lacks it stays as
    // it is.
    prefs.Int.Delete(key);
    prefs.Float.Delete(key);
    prefs.String.Delete(key);
    prefs.Bool.Delete(key);
    prefs.Vector2.Delete(key);
    prefs.Vector3.Delete(key);
    prefs.Sprite.Delete(key);
    prefs.Color.Delete(key);
    prefs.Color32.Delete(key);
}

void PlayerPrefs::DeleteAll() {
    PlayerPrefs& prefs = instance();
    prefs.Int.Clear();
    prefs.Bool.Clear();
    prefs.Float.Clear();
    prefs.String.Clear();
    prefs.Vector2.Clear();
    prefs.Vector3.Clear();
    prefs.Sprite.Clear();
    prefs.Color.Clear();
    prefs.Color32.Clear();
}

}  // namespace Tovi
