/*
 * Derives an entry's heading from its key, and a missing key from its template's name.
 */
#include "Tovi/util/PoolInfo.h"

#include <regex>

#include "Tovi/util/Pool.h"
#include "Tovi/util/String.h"

namespace Tovi {

std::string PoolInfo::Title() const {
    if (key.empty()) return {};
    static const std::regex camelHump("([a-z])([A-Z])");
    // Only a lower-case letter followed by a capital is split: "DragonHPBar" gives "Dragon HPBar".
    return std::regex_replace(String::toKey(key), camelHump, "$1 $2");
}

bool PoolInfo::AutoSetName(const std::string&) {
    if (key.empty() && source) key = Pool::GetKey(source->name());
    return true;
}

}  // namespace Tovi
