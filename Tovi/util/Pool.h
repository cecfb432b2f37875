#pragma once
// The object pool, a configuration asset ("Pool"): for each authored entry it makes copies of
// a template ahead, hands out a copy that is not in use (making one more when all are), and
// takes copies back in bulk. Every copy survives scene loads and stays the pool's for good; a
// copy is in use while its own active flag is on, so deactivating it gives it back.
//
// A key that the asset does not list throws std::out_of_range; a copy destroyed elsewhere
// throws platform::MissingReference when the pool reaches it.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Tovi/core/ScriptableSingleton.h"
#include "Tovi/util/Int.h"
#include "Tovi/util/PoolInfo.h"
#include "Tovi/util/PoolList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

class Pool : public ScriptableSingleton<Pool> {
public:
    std::vector<PoolInfo> initData;
    // Key to the entry's index, which is the same in initData and poolList.
    std::map<std::string, int> poolHolder;
    // Every copy made for each entry.
    std::vector<std::vector<platform::Ref<platform::GameObject>>> poolList;
    // The copy made last.
    platform::Ref<platform::GameObject> inst;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("initData", &Pool::initData));
    }

    // A copy of `key` not in use, its active flag set to `active`; when all are in use, one
    // more copy, as active as its template and not followed by the manager. The result is the
    // copy's component of type T (its transform or the object itself for those types).
    template <class T>
    static T* GetPool(PoolList key, bool active) {
        return componentOf<T>(handOut(key, active));
    }
    // The same, in use, then placed at a world position and rotation (degrees about z): its
    // activation sees the place it was given back at.
    template <class T>
    static T* GetPool(PoolList key, platform::Vec3 position, float rotation) {
        platform::GameObject& copy = handOut(key, true);
        copy.transform().position(position);
        copy.transform().rotation(rotation);
        return componentOf<T>(copy);
    }
    static platform::Transform& GetPool(PoolList key, platform::Vec3 position, float rotation) {
        return *GetPool<platform::Transform>(key, position, rotation);
    }

    // Gives back copies of `key` from the start of its list: `amount` list positions, copies
    // not in use counting as positions too; a copy `exclude` answers true for stays in use and
    // lends its position to the next copy. A negative amount gives nothing back.
    template <class T>
    static void CollectPool(PoolList key, int amount, const std::function<bool(T*)>& exclude) {
        std::vector<platform::Ref<platform::GameObject>>& list = entry(key);
        const int size = static_cast<int>(list.size());
        int limit = Int::clamp(amount, std::numeric_limits<int>::min(), size);
        for (int p = 0; p < limit; ++p) {
            platform::GameObject& copy = *list[static_cast<size_t>(p)];
            T* component = componentOf<T>(copy);
            if (!copy.activeSelf()) continue;
            if (!exclude) throw platform::MissingReference("CollectPool needs an exclude predicate");
            if (exclude(component))
                limit = std::min(limit + 1, size);
            else
                copy.SetActive(false);
        }
    }

    // Gives back every copy of every entry that still exists.
    static void DisableAll();

    // A display name as a key: letters, digits and nothing else (no "s" after a quote),
    // "_" in front when it starts with a digit; "3 Eggs" is "_3Eggs".
    static std::string GetKey(const std::string& input);

    // The announcement, then the copies made ahead, entry by entry; a key listed twice throws
    // std::invalid_argument at its second entry.
    void OnInitialized() override;

private:
    template <class T>
    static T* componentOf(platform::GameObject& copy) {
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return &copy;
        } else if constexpr (std::is_same_v<T, platform::Transform>) {
            return &copy.transform();
        } else {
            return copy.GetComponent<T>();
        }
    }
    // The entry's index in initData and poolList; a key the asset does not list throws.
    static size_t indexOf(PoolList key);
    static std::vector<platform::Ref<platform::GameObject>>& entry(PoolList key);
    static platform::GameObject& handOut(PoolList key, bool active);
};

}  // namespace Tovi
