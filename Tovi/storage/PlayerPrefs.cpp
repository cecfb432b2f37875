#include "Tovi/storage/PlayerPrefs.h"

namespace Tovi {

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PlayerPrefs& prefs = instance();
    prefs.Int.InitKey(key, 0);
    prefs.Int[key] = value;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PlayerPrefs& prefs = instance();
    prefs.Int.InitKey(key, defaultValue);
    return std::as_const(prefs.Int)[key];
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    PlayerPrefs& prefs = instance();
    prefs.Float.InitKey(key, 0.0f);
    prefs.Float[key] = value;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PlayerPrefs& prefs = instance();
    prefs.Float.InitKey(key, defaultValue);
    return std::as_const(prefs.Float)[key];
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    PlayerPrefs& prefs = instance();
    prefs.Bool.InitKey(key, false);
    prefs.Bool[key] = value;
}

bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    PlayerPrefs& prefs = instance();
    prefs.Bool.InitKey(key, defaultValue);
    return std::as_const(prefs.Bool)[key];
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs& prefs = instance();
    prefs.String.InitKey(key, std::string());
    prefs.String[key] = std::string(value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PlayerPrefs& prefs = instance();
    prefs.String.InitKey(key, std::string(defaultValue));
    return std::as_const(prefs.String)[key];
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const PlayerPrefs& prefs = instance();
    return prefs.Int.HasKey(key) || prefs.Float.HasKey(key) || prefs.String.HasKey(key) ||
           prefs.Bool.HasKey(key) || prefs.Vector2.HasKey(key) || prefs.Vector3.HasKey(key) ||
           prefs.Sprite.HasKey(key) || prefs.Color.HasKey(key) || prefs.Color32.HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs& prefs = instance();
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
