#pragma once
// The keys of the object pool's entries, looked up by their names.
#include <cstdint>
#include <string>

namespace Tovi {

enum class PoolList : std::int32_t {
    FloatingEgg = 0,
    DragonBullet = 1,
    DragonImpact = 2,
    DameDisplayer = 3,
    DameNumber = 4,
    WeekPassedEffect = 5,
};

// The enumerator's name; the number for a value that has none.
std::string ToString(PoolList key);

}  // namespace Tovi
