/*
 * Uses the enumerator's value as an index into a table of names, so the table must keep the enum's
 * order without gaps.
 */
#include "Tovi/util/PoolList.h"

#include <array>
#include <string_view>

namespace Tovi {

std::string ToString(PoolList key) {
    static constexpr std::array<std::string_view, 6> names = {
        "FloatingEgg", "DragonBullet", "DragonImpact", "DameDisplayer", "DameNumber", "WeekPassedEffect"};
    const auto index = static_cast<std::int32_t>(key);
    // With six names, 5 is the last valid index and 6 gives "6".
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace Tovi
