#pragma once
// One entry of the object pool: its key's name, how many copies of `source` to make ahead.
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

struct PoolInfo {
    std::string key;
    std::int32_t poolAmount = 10;
    platform::Ref<platform::GameObject> source;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("key", &PoolInfo::key), field("poolAmount", &PoolInfo::poolAmount),
                      field("source", &PoolInfo::source));
    }

    // Authoring aids. The key as a heading: "FloatingEgg" reads "Floating Egg"; empty without a key.
    std::string Title() const;
    // Names an entry without a key after its template; always true.
    bool AutoSetName(const std::string& s);
};

}  // namespace Tovi
