#pragma once
// The typed stores of the preference record, one per kind of value.
#include <cstdint>
#include <memory>
#include <string>

#include "Tovi/storage/KeyValuePair.h"
#include "Tovi/storage/Quaternion.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"

namespace Tovi::PrefsType {

class IntPrefs : public KeyValuePair<std::int32_t> {};
class StringPrefs : public KeyValuePair<std::string> {};
class FloatPrefs : public KeyValuePair<float> {};
class BoolPrefs : public KeyValuePair<bool> {};
class QuaternionPrefs : public KeyValuePair<Quaternion> {};
class Vector2Prefs : public KeyValuePair<platform::Vec2> {};
class Vector3Prefs : public KeyValuePair<platform::Vec3> {};
// Sprites by their image's path under the content directory, as the engine authors them.
class SpritePrefs : public KeyValuePair<std::shared_ptr<const platform::Sprite>> {};
class ColorPrefs : public KeyValuePair<platform::Color> {};
class Color32Prefs : public KeyValuePair<platform::Color32> {};
// Not part of the stored record.
class MaterialPrefs : public KeyValuePair<std::shared_ptr<platform::Material>> {};

}  // namespace Tovi::PrefsType
