/*
 * Spawns, reclaims and counts pooled eggs, with colour as the mark of those a partial collect
 * spares. No egg is remembered here: the label is recounted each frame from the pool and its
 * manager.
 */
#include "game/demo/PoolBench.h"

#include <string>

#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr platform::Color gold{1, 0.82f, 0.3f, 1};
constexpr platform::Color white{1, 1, 1, 1};

}  // namespace

void PoolBench::Burst() {
    const platform::Vec3 centre = origin->transform().position();
    for (int i = 0; i < count; ++i) {
        // Five eggs get t = -0.5, -0.25, 0, 0.25 and 0.5, so the outer ones lie spread / 2 from
        // the centre. A single egg stays at 0, which avoids dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : 0;
        auto* egg = Tovi::Pool::GetPool<platform::SpriteRenderer>(
            Tovi::PoolList::FloatingEgg, centre + platform::Vec3{t * spread, 0, 0}, t * 40);
        // White is set explicitly too, because a reused copy may still be gold from an earlier
        // burst.
        if (egg) egg->color(i % 2 ? gold : white);
    }
}

void PoolBench::Collect() {
    // The exact colour comparison works because Burst assigns this same constant.
    Tovi::Pool::CollectPool<platform::SpriteRenderer>(
        Tovi::PoolList::FloatingEgg, 2,
        [](platform::SpriteRenderer* egg) { return egg && egg->color() == gold; });
}

void PoolBench::StopAll() {
    Tovi::PoolManager::instance()->StopAll();
}

void PoolBench::Update() {
    const Tovi::Pool& pool = *Tovi::Pool::instance();
    const auto& eggs = pool.poolList.at(static_cast<size_t>(pool.poolHolder.at("FloatingEgg")));
    int inUse = 0;
    // Sleeping copies stay in the list, so only active ones count as in use.
    for (const auto& egg : eggs) inUse += egg && egg->activeSelf() ? 1 : 0;
    const size_t followed = Tovi::PoolManager::instance()->runningPools().size();
    countText->text("eggs in use " + std::to_string(inUse) + " · followed " + std::to_string(followed) +
                    " · made " + std::to_string(eggs.size()));
}
