/*
 * Keeps the authored look in one Data value that is read and replaced as a whole. The nested field
 * lists let the reflection reach from the asset through data to the material and each colour pair.
 */
#pragma once
// Authored look of the game: a source material and pairs of normal and emission colours.
#include <memory>
#include <utility>
#include <vector>

#include "Tovi/core/ScriptableSingleton.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Material.h"

class GameConfig : public Tovi::ScriptableSingleton<GameConfig> {
public:
    struct ColorData {
        platform::Color normalColor;
        platform::Color emissionColor;

        static auto fieldList() {
            using namespace platform::reflect;
            // A new member must be listed here too, or the reflection does not know it.
            return fields(field("normalColor", &ColorData::normalColor),
                          field("emissionColor", &ColorData::emissionColor));
        }
    };

    struct Data {
        // A material asset by name; none when not authored.
        std::shared_ptr<platform::Material> sourceMaterial;
        std::vector<ColorData> colors;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("sourceMaterial", &Data::sourceMaterial), field("colors", &Data::colors));
        }
    };

    const Data& data() const { return data_; }
    // Replaces material and colours together. The material is shared by pointer, so a caller's
    // copy of Data still refers to the same one.
    void data(Data value) { data_ = std::move(value); }

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("data", &GameConfig::data_));
    }

private:
    Data data_;
};
