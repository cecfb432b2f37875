#pragma once
// Authored map pieces: meshes and the templates of the maps, both by name.
#include <string>
#include <utility>
#include <vector>

#include "Tovi/core/ScriptableSingleton.h"
#include "platform/reflect/Fields.h"

class MapConfig : public Tovi::ScriptableSingleton<MapConfig> {
public:
    struct Data {
        // Mesh assets by name: the engine has no mesh asset type to refer to.
        std::vector<std::string> meshs;
        // Templates by name, as platform::Resources::LoadTemplate takes them.
        std::vector<std::string> maps;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("meshs", &Data::meshs), field("maps", &Data::maps));
        }
    };

    const Data& data() const { return data_; }
    void data(Data value) { data_ = std::move(value); }

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("data", &MapConfig::data_));
    }

private:
    Data data_;
};
