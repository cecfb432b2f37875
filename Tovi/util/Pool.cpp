/*
 * Keeps one list of copies per key, with each copy's own active flag as the record of whether it
 * is free. OnInitialized enters the keys and fills the lists, and must run before a lookup, since
 * indexOf throws for a key not yet entered. handOut then reuses the first inactive copy or appends
 * a new one, and nothing here shortens a list.
 */
#include "Tovi/util/Pool.h"

#include <stdexcept>

#include "Tovi/util/PoolEvent.h"
#include "Tovi/util/String.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"

namespace Tovi {

size_t Pool::indexOf(PoolList key) {
    const Pool& pool = *instance();
    const std::string name = ToString(key);
    const auto index = static_cast<size_t>(pool.poolHolder.at(name));
    PLATFORM_ASSERT(index < pool.poolList.size() && index < pool.initData.size() &&
                        pool.initData[index].key == name,
                    "a key points at its own entry and at that entry's list of copies");
    return index;
}

std::vector<platform::Ref<platform::GameObject>>& Pool::entry(PoolList key) {
    return instance()->poolList.at(indexOf(key));
}

platform::GameObject& Pool::handOut(PoolList key, bool active) {
    Pool& pool = *instance();
    const size_t index = indexOf(key);
    std::vector<platform::Ref<platform::GameObject>>& list = pool.poolList.at(index);
    const size_t count = list.size();
    // A copy handed out inactive still counts as free: with copies 0 and 1 active and 2 not, a
    // call with `active` false returns copy 2, and so does the next call unless copy 2 has been
    // activated in between.
    for (size_t p = 0; p < count; ++p) {
        platform::GameObject& copy = *list[p];
        if (copy.activeSelf()) continue;
        copy.SetActive(active);
        return copy;
    }
    platform::GameObject& grown = platform::Instantiate(*pool.initData[index].source);
    pool.inst = &grown;
    list.push_back(&grown);
    platform::DontDestroyOnLoad(grown);
    return grown;
}

void Pool::DisableAll() {
    for (const auto& list : instance()->poolList)
        for (const platform::Ref<platform::GameObject>& copy : list)
            if (copy) copy->SetActive(false);
}

std::string Pool::GetKey(const std::string& input) {
    return String::toKey(input);
}

void Pool::OnInitialized() {
    ScriptableSingleton<Pool>::OnInitialized();
    for (size_t i = 0; i < initData.size(); ++i) {
        const PoolInfo& info = initData[i];
        if (!poolHolder.emplace(info.key, static_cast<int>(i)).second)
            throw std::invalid_argument("the pool lists the key '" + info.key + "' twice");
        // One list per entry, added even when poolAmount is 0, keeps index i on the same entry in
        // initData and poolList.
        poolList.emplace_back();
        for (int n = 0; n < info.poolAmount; ++n) {
            platform::GameObject& copy = platform::Instantiate(*info.source);
            inst = &copy;
            copy.AddComponent<PoolEvent>();
            copy.SetActive(false);
            poolList[i].push_back(&copy);
            platform::DontDestroyOnLoad(copy);
        }
    }
}

}  // namespace Tovi
