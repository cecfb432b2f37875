#pragma once
// Typed preferences kept as one persisted record, "(Tovi.PlayerPrefs)" + fileType: a store of
// keys and values per kind of value. Reading a missing key adds it with the caller's default.
// Nothing here saves; the record reaches its file through the store's quit and pause saves.
#include <string>
#include <string_view>

#include "Tovi/storage/PrefsStores.h"
#include "Tovi/storage/Serializable.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

class PlayerPrefs : public Serializable<PlayerPrefs> {
public:
    static constexpr std::string_view storageName = "Tovi.PlayerPrefs";

    PrefsType::IntPrefs Int;
    PrefsType::StringPrefs String;
    PrefsType::FloatPrefs Float;
    PrefsType::BoolPrefs Bool;
    PrefsType::QuaternionPrefs Quaternion;
    PrefsType::Vector2Prefs Vector2;
    PrefsType::Vector3Prefs Vector3;
    PrefsType::SpritePrefs Sprite;
    PrefsType::ColorPrefs Color;
    PrefsType::Color32Prefs Color32;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // These three leave the Quaternion store alone.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("Int", &PlayerPrefs::Int), field("String", &PlayerPrefs::String),
                      field("Float", &PlayerPrefs::Float), field("Bool", &PlayerPrefs::Bool),
                      field("Quaternion", &PlayerPrefs::Quaternion), field("Vector2", &PlayerPrefs::Vector2),
                      field("Vector3", &PlayerPrefs::Vector3), field("Sprite", &PlayerPrefs::Sprite),
                      field("Color", &PlayerPrefs::Color), field("Color32", &PlayerPrefs::Color32));
    }
};

}  // namespace Tovi
